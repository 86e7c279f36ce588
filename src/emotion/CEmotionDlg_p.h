#pragma once
// Not installed: lets the suites and benchmarks hold the picker's background loading
// and tick it by hand.

#include "emotion/CEmotionDlg.h"

struct EmotionDlgProbe
{
    static QTimer& LoadTimer(CEmotionDlg& picker) { return picker.m_loadTimer; }
    static const QTimer& LoadTimer(const CEmotionDlg& picker) { return picker.m_loadTimer; }
};
