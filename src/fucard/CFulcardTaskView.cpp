#include "fucard/CFulcardTaskView.h"

CFulcardTaskView::CFulcardTaskView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CFulcardTaskView"));
    resize(276, 58);
}

CFulcardTaskView::~CFulcardTaskView() = default;

void CFulcardTaskView::closeAll() {}
