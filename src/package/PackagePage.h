#pragma once
// What the three backpack pages share: the grid of owned items above the page's form,
// the hover card over the grid, the choice kept while new rows still hold it, the
// send button and the Return/Enter key, the warning box that names what is still
// missing, and the rule that a page sends only while its gift dialog listens.
//
// A page builds itself in three steps, in this order: _SetUpGrid (the grid's model and
// painter), _AddForm (the designer form below the grid) and _Finish (the send button,
// its signal and the hover card). It answers the questions of the pure virtual members.
//
// For screen readers and the keyboard the page names its grid's rows (name and pieces
// owned, the hover card as description), lets a press act as a click on a cell, and
// takes Space (choose) and Return/Enter (choose, then send) on the grid.

#include <QMetaMethod>
#include <QModelIndex>
#include <QString>
#include <QWidget>
#include <optional>

#include "package/PackageGridAccessible.h"

class CUserCombox;
class PackageListView;
class PackagePreview;
class QAbstractButton;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QLabel;

class PackagePage : public QWidget, public PackageGridItems
{
    Q_OBJECT
public:
    ~PackagePage() override;

    PackageListView* Grid() const { return m_pListView; }
    int SelectedRow() const { return m_nSelectedRow; }

    // After the grid got new rows: keeps the choice while its row still holds the
    // chosen item, else clears it; hides the card.
    void ReapplySelection();

    // The grid's rows for screen readers. A row of a PackageModel grid is named by
    // its name and count roles.
    QString AccessibleItemName(int row) const override;
    QString AccessibleItemDescription(int row) const override;
    // As a mouse click on the cell: the cell becomes the grid's current and only
    // selected cell, and the grid reports the press and the click.
    void ClickRow(int row) override;

public slots:
    // A cell was clicked, or the choice is re-applied; an invalid index clears it.
    virtual void OnItemClicked(QModelIndex index) = 0;
    // The send button (or Return/Enter on the page): a warning box names what is still
    // missing, else the page emits its signal. Outside a gift dialog nobody listens to
    // that signal and the page does nothing.
    void OnSend();

protected:
    // What the hover card shows for one row.
    struct CardText
    {
        QString picture;
        QString name;
        QString value;
        QString expiry;
    };

    explicit PackagePage(QWidget* parent);

    // Construction, first step: the grid's model and painter (the page owns both);
    // clicks on a cell choose it.
    void _SetUpGrid(QAbstractItemModel* model, QAbstractItemDelegate* painter);
    // Second step: the page's designer form, built on a widget of its own below the
    // grid. Returns that widget.
    template <class Form> QWidget* _AddForm(Form* form)
    {
        auto* widget = new QWidget(this);
        form->setupUi(widget);
        _PlaceForm(widget);
        return widget;
    }
    // The recipient box of the gift and stamp pages, on `form`, named for screen
    // readers and the buddy of `label`.
    static CUserCombox* _AddRecipientBox(QWidget* form, QLabel* label);
    // Where the keyboard enters a recipient box.
    static QWidget* _RecipientStop(CUserCombox* box);
    // Last step: `send` sends through `signal`, the page's signal to its gift dialog;
    // the hover card is made. Tab goes from the grid through `stops` to `send`.
    void _Finish(QAbstractButton* send, const QMetaMethod& signal,
                 std::initializer_list<QWidget*> stops = {});

    // The card of a PackageModel row, its picture read under `pictureRole`.
    static CardText _CardOfModelRow(const QModelIndex& index, int pictureRole);

    // The hover card's content for a row of the grid.
    virtual CardText _CardOf(int row) const = 0;
    // Whether `row` holds what the user chose.
    virtual bool _HoldsChoice(const QModelIndex& row) const = 0;
    // The warning for what the user must still choose before sending; none when ready.
    virtual std::optional<QString> _MissingChoice() const = 0;
    // Emits the page's signal with the choice.
    virtual void _EmitSend() = 0;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    int m_nSelectedRow = -1;

private:
    void _PlaceForm(QWidget* form);
    void _FollowHover(QObject* watched, QEvent* event);
    bool _ChooseByKey(QEvent* event);
    void _ForgetHover();
    QModelIndex _StillSelected() const;
    void _SelectOnly(const QModelIndex& index);

    PackageListView* m_pListView = nullptr;
    PackagePreview* m_pPreview = nullptr;
    QMetaMethod m_sendSignal;
    int m_nHoveredRow = -1;
};
