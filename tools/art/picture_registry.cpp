#include "picture_registry.h"

namespace art {

PictureList allPictures() {
  PictureList list;
  addMenuPictures(list);
  addOptionsPictures(list);
  addAboutPictures(list);
  return list;
}

}  // namespace art
