#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace sorvanta::ui {

// The program's help viewer: the help file (HTML, one anchor per help
// context number) in a browser, with Contents, Back, Search and Using Help.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(QWidget* parent, const QString& helpFile);

    // The help file from its top.
    void ShowContents();
    // The topic of a help context number; the contents for 0.
    void ShowContext(int context);
    // How to use this viewer.
    void ShowUsingHelp();

    QString CurrentFragment() const;

private:
    bool Load(const QString& fragment);
    void Search();

    QString helpFile;
    QTextBrowser* browser = nullptr;
    QLineEdit* searchText = nullptr;
    QLabel* searchResult = nullptr;
};

}  // namespace sorvanta::ui
