#pragma once

#include <QIcon>

namespace braidmere {

// The picture of a help button: a question mark, the icon theme's where it has one, else our own. (The
// style's help picture is the theme's "help-contents", a life buoy that reads as a red cross when small.)
QIcon HelpIcon();

} // namespace braidmere
