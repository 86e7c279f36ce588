#pragma once
// The gifts tab of the backpack: the owned gifts in a gift grid (with their counts),
// a recipient, a count up to the owned count, and the send button that makes the
// gift dialog emit SigUseGiftInPackage.

#include <QModelIndex>
#include <QWidget>
#include <vector>

#include "package/PackageItemInfo.h"

class CUserCombox;
class GiftItemDelegate;
class GiftListViewModel;
class PackageListView;
class PackagePreview;

namespace Ui {
class PackageGiftPanel;
}

class PackageGiftPage : public QWidget
{
    Q_OBJECT
public:
    explicit PackageGiftPage(QWidget* parent = nullptr);
    ~PackageGiftPage() override;

    PackageListView* Grid() const { return m_pListView; }
    GiftListViewModel* Model() const { return m_pModel; }
    CUserCombox* UserBox() const { return m_pUserCombox; }
    int SelectedRow() const { return m_nSelectedRow; }
    int GiftId() const { return m_nGiftId; }

    // The card data of the grid's rows, one per row in the same order.
    void SetPreviewRows(std::vector<PackageItemInfo>&& rows);
    const std::vector<PackageItemInfo>& PreviewRows() const { return m_vecPreviewRows; }
    // After the grid got new rows: keeps the choice while its row still holds the
    // chosen gift, else clears it; hides the card.
    void ReapplySelection();

signals:
    // Send pressed with a recipient and a gift chosen; the gift dialog that owns the
    // backpack passes it on as its SigUseGiftInPackage.
    void SigUseGift(quint32 uin, int giftId, int count, bool fromPackage);

public slots:
    void OnSend();
    void OnItemClicked(QModelIndex index);
    void OnGiftCountChanged(QString text);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _FillCountBox();

    Ui::PackageGiftPanel* ui;
    QWidget* m_pForm = nullptr;
    PackageListView* m_pListView = nullptr;
    GiftListViewModel* m_pModel = nullptr;
    GiftItemDelegate* m_pDelegate = nullptr;
    CUserCombox* m_pUserCombox = nullptr;
    PackagePreview* m_pPreview = nullptr;
    std::vector<PackageItemInfo> m_vecPreviewRows;
    int m_nHoveredRow = -1;
    int m_nSelectedRow = -1;
    int m_nGiftId = 0;
    unsigned m_uPrice = 0;
    int m_nOwnedCount = 0;
};
