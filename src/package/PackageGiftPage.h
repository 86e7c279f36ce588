#pragma once
// The gifts tab of the backpack: the owned gifts in a gift grid (with their counts),
// a recipient, a count up to the owned count, and the send button that makes the
// gift dialog emit SigUseGiftInPackage.

#include <vector>

#include "package/PackageItemInfo.h"
#include "package/PackagePage.h"

class CUserCombox;
class GiftItemDelegate;
class GiftListViewModel;

namespace Ui {
class PackageGiftPanel;
}

class PackageGiftPage : public PackagePage
{
    Q_OBJECT
public:
    explicit PackageGiftPage(QWidget* parent = nullptr);
    ~PackageGiftPage() override;

    GiftListViewModel* Model() const { return m_pModel; }
    CUserCombox* UserBox() const { return m_pUserCombox; }
    int GiftId() const { return m_nGiftId; }

    // The card data of the grid's rows, one per row in the same order.
    void SetPreviewRows(std::vector<PackageItemInfo>&& rows);
    const std::vector<PackageItemInfo>& PreviewRows() const { return m_vecPreviewRows; }

    // Gift cells are named from the host's catalogue by their gift id.
    QString AccessibleItemName(int row) const override;

signals:
    // Send pressed with a recipient and a gift chosen; the gift dialog that owns the
    // backpack passes it on as its SigUseGiftInPackage.
    void SigUseGift(quint32 uin, int giftId, int count, bool fromPackage);

public slots:
    void OnItemClicked(QModelIndex index) override;
    void OnGiftCountChanged(QString text);

protected:
    CardText _CardOf(int row) const override;
    bool _HoldsChoice(const QModelIndex& row) const override;
    std::optional<QString> _MissingChoice() const override;
    void _EmitSend() override;

private:
    void _ShowGift(unsigned price, int owned);
    void _FillCountBox();

    Ui::PackageGiftPanel* ui;
    GiftListViewModel* m_pModel = nullptr;
    GiftItemDelegate* m_pDelegate = nullptr;
    CUserCombox* m_pUserCombox = nullptr;
    std::vector<PackageItemInfo> m_vecPreviewRows;
    int m_nGiftId = 0;
    unsigned m_uPrice = 0;
    int m_nOwnedCount = 0;
};
