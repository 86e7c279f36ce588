// Cutting the connections from an owner's descendants to the owner: every way a child
// or grandchild can reach the owner is cut; connections that do not end at the owner
// stay. A widget that calls it first in its destructor gets no slot call from a child
// that emits while QWidget's destructor deletes it.

#include <QWidget>
#include <QtTest>

#include <memory>

#include "common/ChildSignals.h"

namespace {

class Node : public QObject
{
    Q_OBJECT
public:
    explicit Node(int* hits, QObject* parent = nullptr) : QObject(parent), m_hits(hits) {}

signals:
    void SigPing();

public slots:
    void OnPing() { ++*m_hits; }

private:
    int* m_hits;
};

// A child that still emits while it is destroyed (a list or a box losing focus).
class EmitsWhenDestroyed : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~EmitsWhenDestroyed() override { emit SigGoing(); }

signals:
    void SigGoing();
};

// An owner as the library writes them: it cuts its children's connections first in
// its destructor, or not, to show what happens without.
class Owner : public QWidget
{
    Q_OBJECT
public:
    Owner(int* hits, bool cutFirst) : m_cutFirst(cutFirst)
    {
        auto* child = new EmitsWhenDestroyed(this);
        connect(child, &EmitsWhenDestroyed::SigGoing, this, [hits] { ++*hits; });
    }
    ~Owner() override
    {
        if (m_cutFirst)
            commonui::DisconnectChildrenFrom(this);
    }

private:
    bool m_cutFirst;
};

enum class Link
{
    ChildToOwnerSlot,
    GrandchildToOwnerSlot,
    ChildToLambdaInOwnerContext,
    ChildToOwnerSignal,
    ChildToOwnerBySignature,
    ChildToOwnerQueued,
    ChildToSibling,
    ChildToLambdaWithoutContext,
    ChildToOutsider,
    OutsiderToOwner,
    OwnerToChild,
    OwnerToItself,
};

} // namespace

Q_DECLARE_METATYPE(Link)

class TestChildSignals : public QObject
{
    Q_OBJECT

private slots:
    void cutsOnlyWhatEndsAtTheOwner_data()
    {
        QTest::addColumn<Link>("link");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("child to a slot of the owner") << Link::ChildToOwnerSlot << false;
        QTest::newRow("grandchild to a slot of the owner") << Link::GrandchildToOwnerSlot << false;
        QTest::newRow("child to a lambda in the owner's context")
            << Link::ChildToLambdaInOwnerContext << false;
        QTest::newRow("child to a signal of the owner") << Link::ChildToOwnerSignal << false;
        QTest::newRow("child to the owner by signature") << Link::ChildToOwnerBySignature << false;
        QTest::newRow("child to the owner, queued") << Link::ChildToOwnerQueued << false;
        QTest::newRow("child to another child") << Link::ChildToSibling << true;
        // Without a context object Qt counts the sender as the receiver: such a
        // connection does not end at the owner, so it stays.
        QTest::newRow("child to a lambda without context") << Link::ChildToLambdaWithoutContext << true;
        QTest::newRow("child to an object outside") << Link::ChildToOutsider << true;
        QTest::newRow("outside object to the owner") << Link::OutsiderToOwner << true;
        QTest::newRow("owner to its child") << Link::OwnerToChild << true;
        QTest::newRow("owner to itself") << Link::OwnerToItself << true;
    }

    void cutsOnlyWhatEndsAtTheOwner()
    {
        QFETCH(Link, link);
        QFETCH(bool, delivered);
        int hits = 0;
        Node owner(&hits);
        Node* child = new Node(&hits, &owner);
        Node* grandchild = new Node(&hits, child);
        Node* sibling = new Node(&hits, &owner);
        Node outsider(&hits);

        Node* sender = child;
        switch (link) {
        case Link::ChildToOwnerSlot:
            connect(child, &Node::SigPing, &owner, &Node::OnPing);
            break;
        case Link::GrandchildToOwnerSlot:
            connect(grandchild, &Node::SigPing, &owner, &Node::OnPing);
            sender = grandchild;
            break;
        case Link::ChildToLambdaInOwnerContext:
            connect(child, &Node::SigPing, &owner, [&hits] { ++hits; });
            break;
        case Link::ChildToOwnerSignal:
            connect(child, &Node::SigPing, &owner, &Node::SigPing);
            connect(&owner, &Node::SigPing, &outsider, &Node::OnPing);
            break;
        case Link::ChildToOwnerBySignature:
            connect(child, SIGNAL(SigPing()), &owner, SLOT(OnPing()));
            break;
        case Link::ChildToOwnerQueued:
            connect(child, &Node::SigPing, &owner, &Node::OnPing, Qt::QueuedConnection);
            break;
        case Link::ChildToSibling:
            connect(child, &Node::SigPing, sibling, &Node::OnPing);
            break;
        case Link::ChildToLambdaWithoutContext:
            connect(child, &Node::SigPing, [&hits] { ++hits; });
            break;
        case Link::ChildToOutsider:
            connect(child, &Node::SigPing, &outsider, &Node::OnPing);
            break;
        case Link::OutsiderToOwner:
            connect(&outsider, &Node::SigPing, &owner, &Node::OnPing);
            sender = &outsider;
            break;
        case Link::OwnerToChild:
            connect(&owner, &Node::SigPing, child, &Node::OnPing);
            sender = &owner;
            break;
        case Link::OwnerToItself:
            connect(&owner, &Node::SigPing, &owner, &Node::OnPing);
            sender = &owner;
            break;
        }
        commonui::DisconnectChildrenFrom(&owner);
        emit sender->SigPing();
        QCoreApplication::sendPostedEvents(); // delivers a queued call, if one is still connected
        QCOMPARE(hits, delivered ? 1 : 0);
    }

    // The one case the helper exists for: a child that emits while the owner widget's
    // destructor deletes it must not reach the half-destroyed owner.
    void ownerDestroyedAfterCuttingGetsNoCallFromItsChildren()
    {
        int withoutCut = 0;
        delete new Owner(&withoutCut, false);
        QCOMPARE(withoutCut, 1); // the danger is real: QWidget deletes children while connected

        int withCut = 0;
        delete new Owner(&withCut, true);
        QCOMPARE(withCut, 0);
    }

    void nullOwnerIsIgnored() { commonui::DisconnectChildrenFrom(nullptr); }
};

QTEST_MAIN(TestChildSignals)
#include "tst_childsignals.moc"
