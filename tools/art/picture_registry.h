#pragma once

#include "picture.h"

namespace art {

/// Every picture of the game, screen by screen. Each screen's file adds its own records.
PictureList allPictures();

// One function a screen, each in its own <screen>_art.cpp.
void addMenuPictures(PictureList& list);
void addOptionsPictures(PictureList& list);
void addAboutPictures(PictureList& list);
void addLevelPictures(PictureList& list);
void addLevelSpritePictures(PictureList& list);
void addHintPictures(PictureList& list);
void addLevelChromePictures(PictureList& list);
void addEndScreenPictures(PictureList& list);
void addChooserPictures(PictureList& list);
void addGridPictures(PictureList& list);
void addIntroPictures(PictureList& list);
void addSpaceLevelPictures(PictureList& list);
void addWinterLevelPictures(PictureList& list);
void addBonusPictures(PictureList& list);

}  // namespace art
