/*
 * Widgets for three parts of the launcher: the menu page's grid of picture buttons, the expert
 * page's picture, and the tab strip that holds the pages. The menu area builds one
 * WizardMenuButton per menu item in a grid five columns wide and passes their frames to the shared
 * WizardViewModel once. After that, each mouse move over the area or any of its buttons goes to
 * the view model, and the pictures and the explanation label are read back from it.
 * ExpertPictureView does the same for one picture and one explanation. WizardView sends every tab
 * change through chosen(), which can refuse a page before it shows.
 */
#include "shell/ui/WizardView.h"

#include "shell/WizardModel.h"
#include "shell/ui/WizardArt.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTabBar>

namespace qor {

namespace {

// Each menu picture is 136 by 108 pixels, with a 12 pixel gap and five pictures to a row.
constexpr int kButtonWidth = 136;
constexpr int kButtonHeight = 108;
constexpr int kGap = 12;
constexpr int kColumns = 5;

QRect buttonFrame(int item)
{
    // Example: item 7 is column 2, row 1, so its frame starts at x = 6 + 2*148 = 302 and y = 6 +
    // 120 = 126, measured in the menu area's coordinates.
    const int column = item % kColumns;
    const int row = item / kColumns;
    return QRect(kGap / 2 + column * (kButtonWidth + kGap), kGap / 2 + row * (kButtonHeight + kGap), kButtonWidth,
                 kButtonHeight);
}

QString q(std::string_view s)
{
    // The length is passed explicitly because a string_view need not end in a null.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// --- the menu page -------------------------------------------------------------------------

WizardMenuButton::WizardMenuButton(int item, QWidget* parent) : QAbstractButton(parent), m_item(item)
{
    // Indexes the item table directly, so `item` must lie in 0 to kWizardMenuItemCount-1.
    const WizardMenuItem& info = wizardMenuItems()[static_cast<size_t>(item)];
    setObjectName(QStringLiteral("menuItem%1").arg(item));
    setAccessibleName(QString::fromUtf8(info.caption));
    // Item 0 gets Key_1, item 1 gets Key_2, and so on; the last item wraps to Key_0 because
    // (count-1+1) % count is 0. This relies on Qt's digit keys having consecutive values.
    setShortcut(QKeySequence(Qt::Key_0 + (item + 1) % kWizardMenuItemCount));
    setFocusPolicy(Qt::StrongFocus);
    // Tracking delivers moves with no button held, which hovering needs.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    m_picture = QString::fromUtf8(info.picture);
}

void WizardMenuButton::setPicture(const QString& name)
{
    // refresh() calls this for every button on every mouse move, so repainting only on a change
    // keeps the other buttons from redrawing.
    if (name == m_picture)
        return;
    m_picture = name;
    update();
}

QSize WizardMenuButton::sizeHint() const
{
    return QSize(kButtonWidth, kButtonHeight);
}

void WizardMenuButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    wizardart::paintNamedPicture(p, rect(), m_picture);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus frame sits 4 pixels inside the picture's edge.
        option.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

WizardMenuArea::WizardMenuArea(WizardViewModel& hover, QLabel* explanation, QWidget* parent)
    : QWidget(parent), m_hover(hover), m_explanation(explanation)
{
    setMouseTracking(true);
    std::array<Rect, kWizardMenuItemCount> rects{};
    for (int i = 0; i < kWizardMenuItemCount; ++i) {
        auto* b = new WizardMenuButton(i, this);
        b->setGeometry(buttonFrame(i));
        // Moves over a button reach the button, not the area. The filter sees them first so that
        // hovering still works on top of the pictures.
        b->installEventFilter(this);
        connect(b, &QAbstractButton::clicked, this, [this, i] { emit itemChosen(i); });
        m_buttons[static_cast<size_t>(i)] = b;
        const QRect f = buttonFrame(i);
        // These are the same frames as the geometry, handed to the view model as doubles in area
        // coordinates.
        rects[static_cast<size_t>(i)] = {double(f.x()), double(f.y()), double(f.width()), double(f.height())};
    }
    // The frames of the pictures, taken once.
    m_hover.setMenuRects(rects);
    // Fixed to the grid's size so the frames given to the view model keep matching what is on
    // screen.
    setFixedSize(sizeHint());
}

QSize WizardMenuArea::sizeHint() const
{
    const QRect last = buttonFrame(kWizardMenuItemCount - 1);
    // The last frame plus half a gap on the right and bottom. For two full rows of five, this
    // gives 733+1+6 = 740 wide and 233+1+6 = 240 high.
    return QSize(last.right() + 1 + kGap / 2, last.bottom() + 1 + kGap / 2);
}

void WizardMenuArea::refresh()
{
    for (int i = 0; i < kWizardMenuItemCount; ++i)
        m_buttons[static_cast<size_t>(i)]->setPicture(QString::fromUtf8(m_hover.pictureOf(i)));
    // The view model decides both the lit pictures and the text. This method only copies them onto
    // the widgets.
    m_explanation->setText(QString::fromStdString(m_hover.menuExplanation()));
}

void WizardMenuArea::moved(const QPointF& areaPoint)
{
    m_hover.mouseMoved(wizardpage::kMenu, areaPoint.x(), areaPoint.y());
    refresh();
}

void WizardMenuArea::mouseMoveEvent(QMouseEvent* event)
{
    moved(event->position());
    QWidget::mouseMoveEvent(event);
}

bool WizardMenuArea::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        auto* w = static_cast<QWidget*>(watched);
        const auto* e = static_cast<QMouseEvent*>(event);
        // The point is mapped from the button into the area, so the view model always works in one
        // coordinate space.
        moved(QPointF(w->mapTo(this, e->position().toPoint())));
    }
    // The move is not consumed, so the button still receives it.
    return QWidget::eventFilter(watched, event);
}

// --- the expert page -----------------------------------------------------------------------

ExpertPictureView::ExpertPictureView(WizardViewModel& hover, QLabel* explanation, QWidget* parent)
    : QWidget(parent), m_hover(hover), m_explanation(explanation)
{
    setObjectName(QStringLiteral("mExpertPicture"));
    setMouseTracking(true);
    setFixedSize(sizeHint());
}

QSize ExpertPictureView::sizeHint() const
{
    return QSize(static_cast<int>(kExpertPictureWidth), static_cast<int>(kExpertPictureHeight));
}

void ExpertPictureView::refresh()
{
    m_explanation->setText(QString::fromStdString(m_hover.expertExplanation()));
}

void ExpertPictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    wizardart::paintExpertPicture(p);
}

void ExpertPictureView::mouseMoveEvent(QMouseEvent* event)
{
    // There are no child widgets here, so the event's position already is the picture coordinate
    // the view model expects.
    m_hover.mouseMoved(wizardpage::kExpert, event->position().x(), event->position().y());
    refresh();
    QWidget::mouseMoveEvent(event);
}

// --- the tabs ------------------------------------------------------------------------------

WizardView::WizardView(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("mTabView"));
    // Every change of the current index, whether from a click, a key or outside code, passes
    // through chosen().
    connect(this, &QTabWidget::currentChanged, this, &WizardView::chosen);
}

void WizardView::addPage(QWidget* page, std::string_view label, const QString& title)
{
    // Adding the first tab changes the current index. The flag stops chosen() from treating that
    // as the reader's choice. The label is pushed after the tab so its position matches the tab's
    // index.
    m_switching = true;
    addTab(page, title);
    m_switching = false;
    m_labels.emplace_back(label);
}

void WizardView::showPage(std::string_view label)
{
    // Jumps straight to the page without asking m_mayShow. An unknown label does nothing.
    for (size_t i = 0; i < m_labels.size(); ++i)
        if (m_labels[i] == label) {
            m_switching = true;
            setCurrentIndex(static_cast<int>(i));
            m_switching = false;
            // m_shown is the last accepted page, which can differ from QTabWidget's index while
            // chosen() is deciding.
            m_shown = static_cast<int>(i);
            emit pageArrived(q(label));
        }
}

std::string WizardView::currentLabel() const
{
    // Gives an empty string while no page has been accepted yet.
    return m_shown >= 0 && m_shown < static_cast<int>(m_labels.size()) ? m_labels[static_cast<size_t>(m_shown)]
                                                                       : std::string();
}

void WizardView::chosen(int index)
{
    // The flag ignores the currentChanged signals caused by this class's own setCurrentIndex
    // calls, which would otherwise re-enter here.
    if (m_switching || index < 0 || index >= static_cast<int>(m_labels.size()) || index == m_shown)
        return;
    // The page shown stays in front while the reader is asked or told.
    m_switching = true;
    // The old tab is put back before the predicate runs, so it is the one on view while an alert
    // explains a refusal.
    setCurrentIndex(m_shown);
    m_switching = false;
    const std::string label = m_labels[static_cast<size_t>(index)];
    // With no predicate, every page is allowed. On a refusal the old page stays and pageArrived is
    // not emitted, so a request for tab 2 while on tab 0 leaves the index at 0.
    if (m_mayShow && !m_mayShow(label))
        return;
    m_switching = true;
    setCurrentIndex(index);
    m_switching = false;
    m_shown = index;
    emit pageArrived(q(label));
}

}  // namespace qor
