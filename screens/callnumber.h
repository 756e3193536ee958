#pragma once
// The call-number entry: callNumber typed in place in its 17-column field,
// on the background the caller has set, until Enter.
void editCallNumber(int column, int row);
