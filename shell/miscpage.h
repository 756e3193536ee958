#pragma once
// The page button: flips the misc panel between its two pages.
void switchMiscPage();
