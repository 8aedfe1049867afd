/*
 * Passes one list through each screen's add function; main draws in that order, and when a stem is
 * repeated only its first picture is written.
 */
#include "picture_registry.h"

namespace art {

PictureList allPictures() {
  PictureList list;
  addMenuPictures(list);
  addOptionsPictures(list);
  addAboutPictures(list);
  addLevelPictures(list);
  addLevelSpritePictures(list);
  addHintPictures(list);
  addLevelChromePictures(list);
  addEndScreenPictures(list);
  addChooserPictures(list);
  addGridPictures(list);
  addIntroPictures(list);
  addSpaceLevelPictures(list);
  addWinterLevelPictures(list);
  addBonusPictures(list);
  return list;
}

}  // namespace art
