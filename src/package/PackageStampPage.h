#pragma once
// The stamps tab of the backpack: the owned stamps, a recipient, and the "使用"
// button that makes the gift dialog emit SigUseStampInPackage.

#include "package/PackagePage.h"

class CUserCombox;
class PackageModel;
class PackagePainter;

namespace Ui {
class PackageStampPanel;
}

class PackageStampPage : public PackagePage
{
    Q_OBJECT
public:
    explicit PackageStampPage(QWidget* parent = nullptr);
    ~PackageStampPage() override;

    PackageModel* Model() const { return m_pModel; }
    CUserCombox* UserBox() const { return m_pUserCombox; }
    int StampId() const { return m_nStampId; }

signals:
    // Send pressed with a stamp and a recipient chosen; the gift dialog passes it on
    // as its SigUseStampInPackage.
    void SigUseStamp(quint32 uin, int stampId);

public slots:
    void OnItemClicked(QModelIndex index) override;

protected:
    // The card shows the stamp's own picture.
    CardText _CardOf(int row) const override;
    bool _HoldsChoice(const QModelIndex& row) const override;
    std::optional<QString> _MissingChoice() const override;
    void _EmitSend() override;

private:
    void _ShowStamp(const QString& name, const QString& worth, int minutes);

    Ui::PackageStampPanel* ui;
    PackageModel* m_pModel = nullptr;
    PackagePainter* m_pPainter = nullptr;
    CUserCombox* m_pUserCombox = nullptr;
    int m_nStampId = 0;
};
