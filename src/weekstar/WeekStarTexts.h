#pragma once
// The texts of the week-star panel that the code sets: what a screen reader says for
// the plug-in icons, which show a picture only.

#include <QString>

namespace weekstartext {

// Accessible name of the icon strip.
inline QString PanelName()
{
    return QStringLiteral("插件");
}

// Accessible name of a plug-in icon whose record has no name; %1 is the plug-in id.
inline QString UnnamedPlugin()
{
    return QStringLiteral("插件%1");
}

} // namespace weekstartext
