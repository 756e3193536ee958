#pragma once

namespace zolt {

// The plain switches of both misc pages, one click each, and the savegame
// number beside the load-savegame box (the two are independent).
void switchNoMonsters();  // not while respawn is on
void switchRespawn();     // not while no monsters is on
void switchLoadGame();
void editSavegameNumber();
void switchFast();
void switchNoSfx();
void switchNoMusic();
void switchNoMouse();
void switchNoJoystick();
void switchParameters();
void switchPwads();

}  // namespace zolt
