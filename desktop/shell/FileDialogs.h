#pragma once

#include <QString>

class QWidget;

namespace quendry {

class SettingsStore;

// The file choosers of the program. Like MessageBox, they can be answered in advance by tests.
// Each kind of file starts in the folder where a file of that kind was last chosen (kept in the
// settings store once one is given), else in the home folder. A name saved without an extension
// gets the extension of the chosen type.
class FileDialogs {
public:
    enum class Kind { Text, Ranking, Report };

    // Filters for the texts a pane opens and saves.
    static QString openTextFilter();
    static QString saveTextFilter();

    // The chosen file, or an empty string when the user cancelled.
    static QString openFileName(QWidget* parent, const QString& caption, const QString& filter, Kind kind = Kind::Text);
    // A name without an extension gets that of the chosen type ("*.txt" gives ".txt"); when the
    // name so made is of a file that exists, the user is asked whether to replace it, and "No"
    // counts as cancelling.
    static QString saveFileName(QWidget* parent, const QString& caption, const QString& filter, Kind kind = Kind::Text);

    // The extension of a filter entry, "txt" for "Plain text (*.txt)"; empty for "(*)".
    static QString extensionOf(const QString& filterEntry);
    // The name with the filter entry's extension added when it has none.
    static QString withExtension(const QString& path, const QString& filterEntry);

    // Where the last folders are kept; none keeps them for the program's run only.
    static void setStore(SettingsStore* store);
    // The folder the next chooser of this kind starts in.
    static QString startFolder(Kind kind);

    // Test mode: no chooser is shown; each call returns the next queued answer, or an empty
    // string (cancelled) when none is queued. An answer is taken as chosen with the filter's
    // first type.
    static void setTestMode(bool on);
    static void setNextAnswer(const QString& path);
    // How many choosers were asked for since test mode was switched on.
    static int askedCount();
};

} // namespace quendry
