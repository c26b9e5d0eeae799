/*
 * Opens a local file through the desktop, or through the test handler when one is set. When
 * neither takes the request, a page or text file that can be opened for reading is shown in the
 * program's own non-modal viewer, and anything else gives an error naming the file with native
 * separators. The handler is one function-local static shared by every call, so a test's
 * replacement stays in force until an empty handler is set.
 */
#include "desktop/shell/DesktopOpener.h"

#include "desktop/shell/MessageBox.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quendry {
namespace {

// Created on first use and empty until setHandlerForTesting gives it a function.
DesktopOpener::Handler& handler()
{
    static DesktopOpener::Handler current;
    return current;
}

bool askDesktop(const QUrl& url)
{
    // An empty std::function converts to false, so the desktop is asked only while no handler is
    // set.
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

// A non-modal window that lives until it is closed.
void showInViewer(const QString& path, QWidget* parent)
{
    auto* viewer = new QDialog(parent);
    viewer->setObjectName(QStringLiteral("fileViewer"));
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - ") + MessageBox::applicationTitle());
    auto* browser = new QTextBrowser(viewer);
    browser->setObjectName(QStringLiteral("fileViewerBrowser"));
    // Links to other pages beside it work; links to the web go to the desktop, if it can.
    browser->setOpenExternalLinks(true);
    // A file URL makes relative links in the page resolve against the file's own folder.
    browser->setSource(QUrl::fromLocalFile(path));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, viewer);
    QObject::connect(buttons, &QDialogButtonBox::rejected, viewer, &QDialog::close);
    auto* layout = new QVBoxLayout(viewer);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    viewer->resize(720, 560);
    viewer->show();
}

} // namespace

void DesktopOpener::open(const QString& path, QWidget* parent)
{
    const QString name = QDir::toNativeSeparators(path);
    const QFileInfo file(path);
    if (!file.isFile()) {
        MessageBox::error(parent, QStringLiteral("Cannot open %1: the file does not exist.").arg(name));
        return;
    }
    if (askDesktop(QUrl::fromLocalFile(file.absoluteFilePath())))
        return;
    // Lower-cased first, so "Report.HTML" counts as a page.
    const QString suffix = file.suffix().toLower();
    const bool viewable
        = suffix == QLatin1String("htm") || suffix == QLatin1String("html") || suffix == QLatin1String("txt");
    QFile readable(path);
    // The file is opened only to prove it can be read; it closes when readable goes out of scope,
    // before the viewer loads it.
    if (!viewable || !readable.open(QIODevice::ReadOnly)) {
        // The %2 part is filled only for a viewable file, so "notes.pdf" gives "Cannot open
        // notes.pdf: the desktop has no program for it."
        MessageBox::error(parent,
            QStringLiteral("Cannot open %1: the desktop has no program for it%2.")
                .arg(name, viewable ? QStringLiteral(", and it cannot be read") : QString()));
        return;
    }
    showInViewer(file.absoluteFilePath(), parent);
}

void DesktopOpener::setHandlerForTesting(Handler handler)
{
    quendry::handler() = std::move(handler);
}

} // namespace quendry
