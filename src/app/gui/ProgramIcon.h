#pragma once
// The program's icon: a few coloured taons and a red wire triangle on black.

#include <QIcon>
#include <QPixmap>

namespace velmora {

QPixmap ProgramPicture(int size);
QIcon ProgramIcon();

}  // namespace velmora
