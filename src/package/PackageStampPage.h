#pragma once
// The stamps tab of the backpack: the owned stamps, a recipient, and the "使用"
// button that makes the gift dialog emit SigUseStampInPackage.

#include <QModelIndex>
#include <QWidget>

class CUserCombox;
class PackageListView;
class PackageModel;
class PackagePainter;
class PackagePreview;

namespace Ui {
class PackageStampPanel;
}

class PackageStampPage : public QWidget
{
    Q_OBJECT
public:
    explicit PackageStampPage(QWidget* parent = nullptr);
    ~PackageStampPage() override;

    PackageListView* Grid() const { return m_pListView; }
    PackageModel* Model() const { return m_pModel; }
    CUserCombox* UserBox() const { return m_pUserCombox; }
    int SelectedRow() const { return m_nSelectedRow; }
    int StampId() const { return m_nStampId; }

    // After the grid got new rows: keeps the choice while its row still holds the
    // chosen stamp, else clears it; hides the card.
    void ReapplySelection();

signals:
    // Send pressed with a stamp and a recipient chosen; the gift dialog passes it on
    // as its SigUseStampInPackage.
    void SigUseStamp(quint32 uin, int stampId);

public slots:
    void OnItemClicked(QModelIndex index);
    void OnSend();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::PackageStampPanel* ui;
    QWidget* m_pForm = nullptr;
    PackageListView* m_pListView = nullptr;
    PackageModel* m_pModel = nullptr;
    PackagePainter* m_pPainter = nullptr;
    CUserCombox* m_pUserCombox = nullptr;
    PackagePreview* m_pPreview = nullptr;
    int m_nHoveredRow = -1;
    int m_nSelectedRow = -1;
    int m_nStampId = 0;
};
