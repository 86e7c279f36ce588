#pragma once
// Integer names that the gift panel's signals and slots use in their signatures.
// Hosts that connect by signature string write them as declared ("itemClicked(int,uint32)").

#include <QtGlobal>

using uint32 = quint32;
using uint16 = quint16;
