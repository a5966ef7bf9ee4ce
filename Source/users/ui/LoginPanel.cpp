/*
 * Builds the logon dialog and keeps it a mirror of LoginController. Each edit or click is handed
 * to the controller, then refresh() copies the controller's state back: visibility, texts, menu
 * index and focus. finishIfDone() ends the dialog once the controller's outcome is no longer Open.
 * While the reader list is still being read, the pop-up holds only the current name.
 * fillReaderList() adds the rest after the first paint, or at the first use of the pop-up if that
 * comes sooner. Escape is swallowed, and closing the window works as Quit.
 */
#include "users/ui/LoginPanel.h"

#include "shell/ui/NameLists.h"

#include "base/Files.h"
#include "shell/ObjUtils.h"
#include "shell/QorVersion.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qor {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// setText on a QLineEdit clears its selection and undo history and moves the cursor to the end, so
// an equal text is left alone; otherwise every refresh would disturb a field being typed in.
void setTextIfChanged(QLineEdit* edit, const std::string& text)
{
    QString t = q(text);
    if (edit->text() != t)
        edit->setText(t);
}

}  // namespace

LoginPanel::LoginPanel(QorAdmin& admin, GlobalOptions& site, QWidget* parent)
    : QDialog(parent), m_controller(admin, site)
{
    setWindowTitle(q(QorVersion::qorVersionString()));
    setModal(true);

    mLogoView = new QLabel(this);
    mLogoView->setAlignment(Qt::AlignCenter);
    // When the logo image cannot be loaded, the version string stands in, in bold; it is
    // HTML-escaped because the label takes "<b>" as rich text.
    QPixmap logo(q(ObjUtils::internalPath() + "Images/" + QorVersion::logo()));
    if (!logo.isNull())
        mLogoView->setPixmap(logo.scaledToHeight(96, Qt::SmoothTransformation));
    else
        mLogoView->setText("<b>" + q(QorVersion::qorVersionString()).toHtmlEscaped() + "</b>");
    mVersionText = new QLabel(this);
    mVersionText->setAlignment(Qt::AlignCenter);
    mUserMessageText = new QLabel(this);
    mUserMessageText->setWordWrap(true);

    mUserNameText = new QLineEdit(this);
    mUserNameMenu = new QComboBox(this);
    mPasswordText = new QLineEdit(this);
    mPasswordText->setEchoMode(QLineEdit::Password);
    mPasswordAgainText = new QLabel(tr("Password again:"), this);
    mPasswordAgainEdit = new QLineEdit(this);
    mPasswordAgainEdit->setEchoMode(QLineEdit::Password);

    // Name field and menu share one row; refresh() shows whichever of them the controller wants
    // visible.
    auto* nameRow = new QWidget(this);
    auto* nameLayout = new QHBoxLayout(nameRow);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->addWidget(mUserNameText);
    nameLayout->addWidget(mUserNameMenu);

    auto* form = new QFormLayout;
    form->addRow(tr("User name:"), nameRow);
    form->addRow(tr("Password:"), mPasswordText);
    form->addRow(mPasswordAgainText, mPasswordAgainEdit);

    mQuitButton = new QPushButton(tr("Quit"), this);
    // Quit is not an auto-default button, so Return in any field still reaches Start, the default.
    mQuitButton->setAutoDefault(false);
    mStartButton = new QPushButton(tr("Start"), this);
    mStartButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mQuitButton);
    buttons->addWidget(mStartButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mLogoView);
    layout->addWidget(mVersionText);
    layout->addWidget(mUserMessageText);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    // Only Return runs the name handler: editingFinished would also fire
    // whenever the field loses focus. Return then goes on to the default
    // button, which the controller expects.
    connect(mUserNameText, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_controller.nameEdited(t.toStdString()); });
    connect(mUserNameText, &QLineEdit::returnPressed, this, [this] {
        m_controller.userNameEdit();
        refresh();
    });
    // The filter lets eventFilter put every name in the pop-up before the user opens it, searches
    // it or steps through it.
    mUserNameMenu->installEventFilter(this);
    // activated comes only from the user's choice, not from refresh() setting the index, so the
    // controller hears only real choices.
    connect(mUserNameMenu, &QComboBox::activated, this, [this](int index) {
        m_controller.userNameMenu(index);
        refresh();
    });
    // textEdited, unlike textChanged, is not emitted by setText, so refresh() writing the
    // controller's values back is never fed in again as an edit.
    connect(mPasswordText, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_controller.passwordEdited(t.toStdString()); });
    connect(mPasswordAgainEdit, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_controller.passwordAgainEdited(t.toStdString()); });
    connect(mStartButton, &QPushButton::clicked, this, [this] {
        // Pending names go in before the controller acts, so the menu that refresh() then indexes
        // holds every name.
        fillReaderList();
        m_controller.startButton();
        refresh();
        finishIfDone();
    });
    connect(mQuitButton, &QPushButton::clicked, this, [this] {
        m_controller.quitButton();
        finishIfDone();
    });
}

void LoginPanel::initialize()
{
    m_controller.initialize();
    mVersionText->setText(tr("Version %1").arg(q(QorVersion::versionNumber())));
    // A list still being read shows its current name alone until the panel
    // has been painted: the rest of the names wait for it, not it for them.
    m_listPending = !m_controller.menuComplete();
    // With the list still being read, the pop-up holds the current name alone, or is empty when
    // there is no current name.
    if (m_listPending) {
        const std::string current = m_controller.menuCurrentName();
        fillNames(mUserNameMenu, current.empty() ? std::vector<std::string>{} : std::vector<std::string>{current});
    } else {
        fillNames(mUserNameMenu, m_controller.menuItems());
    }
    refresh();
}

void LoginPanel::fillReaderList()
{
    // The flag is cleared first, so later calls from the timer, the filter or Start do nothing.
    if (!m_listPending)
        return;
    m_listPending = false;
    // menuItems() may wait for the read to end; refilling replaces the items, so the controller's
    // index is set again afterwards.
    fillNames(mUserNameMenu, m_controller.menuItems());
    mUserNameMenu->setCurrentIndex(m_controller.menuIndex());
}

bool LoginPanel::event(QEvent* event)
{
    // The window is painted in one pass, this panel first: the rest of the
    // names go in once that pass is over.
    if (event->type() == QEvent::Paint && m_listPending)
        QTimer::singleShot(0, this, [this] { fillReaderList(); });
    return QDialog::event(event);
}

bool LoginPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The pop-up opened, searched by typing or stepped through holds every
    // name first.
    if (watched == mUserNameMenu && m_listPending) {
        // A key press covers both type-to-search and arrow stepping. The event is then handled as
        // usual, now over the full list.
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: fillReaderList(); break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LoginPanel::refresh()
{
    const LoginController& c = m_controller;
    mUserNameText->setVisible(c.nameFieldVisible());
    mUserNameMenu->setVisible(c.menuVisible());
    // The index is set only when it differs, so an unchanged menu emits no change signal.
    if (mUserNameMenu->currentIndex() != c.menuIndex())
        mUserNameMenu->setCurrentIndex(c.menuIndex());
    setTextIfChanged(mUserNameText, c.nameText());
    setTextIfChanged(mPasswordText, c.password());
    setTextIfChanged(mPasswordAgainEdit, c.passwordAgain());
    mPasswordAgainText->setVisible(c.passwordAgainVisible());
    mPasswordAgainEdit->setVisible(c.passwordAgainVisible());
    mUserMessageText->setText(q(c.messageText()));
    switch (c.focus()) {
    case LoginController::Focus::NameField:
        (c.menuVisible() ? static_cast<QWidget*>(mUserNameMenu) : mUserNameText)->setFocus();
        break;
    case LoginController::Focus::PasswordField: mPasswordText->setFocus(); break;
    case LoginController::Focus::PasswordAgainField: mPasswordAgainEdit->setFocus(); break;
    }
}

void LoginPanel::finishIfDone()
{
    // done() ends exec() with Accepted for a logon and Rejected for Quit; while the outcome is
    // Open the panel stays up.
    switch (m_controller.outcome()) {
    case LoginController::Outcome::LoggedOn: done(QDialog::Accepted); break;
    case LoginController::Outcome::Quit: done(QDialog::Rejected); break;
    case LoginController::Outcome::Open: break;
    }
}

void LoginPanel::keyPressEvent(QKeyEvent* event)
{
    // Escape must not end the application; only Quit does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LoginPanel::closeEvent(QCloseEvent* event)
{
    // Closing the panel is the Quit button.
    if (m_controller.outcome() == LoginController::Outcome::Open) {
        m_controller.quitButton();
        // The close is ignored; finishIfDone() closes the panel with Rejected only if the
        // controller has set the outcome to Quit, so the panel otherwise stays open.
        event->ignore();
        finishIfDone();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace qor
