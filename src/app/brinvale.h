// The main window. It owns the state of the run and shows it; the work is done by the other modules.
#pragma once

#include "app/startoptions.h"
#include "catalogue/catalogue.h"
#include "core/frontend.h"
#include "core/outcome.h"
#include "core/runstate.h"
#include "run/choices.h"

#include "ui_brinvale.h"

class brinvale : public QWidget, private Ui::brinvaleui, private frontend {
    Q_OBJECT

public:
    explicit brinvale(QWidget *parent = nullptr);

    // Once, before the window is shown. True when the options ask for an unattended start.
    bool initmainwindow(const startoptions &options);
    // Ends the program as closing the window does; a run, or one that is to report, ends as failed.
    [[noreturn]] void stopbysignal(int number);

private slots:
    void on_distroselect_currentIndexChanged(int distroselectIndex);
    void on_typeselect_currentIndexChanged(int typeselectIndex);
    void on_dverselect_currentIndexChanged();
    void on_diskimagetypeselect_currentIndexChanged();
    void on_FloppyFileSelector_clicked();
    void on_KernelFileSelector_clicked();
    void on_InitrdFileSelector_clicked();
    void on_CfgFileSelector_clicked();
    void on_cancelbutton_clicked();
    void on_fexitbutton_clicked();

public slots:
    void dlprogressupdate(int dlbytes, int maxbytes);
    void dlprogressupdate64(qint64 dlbytes, qint64 maxbytes);
    void cpprogressupdate64(qint64 dlbytes, qint64 maxbytes);
    void on_okbutton_clicked();
    void killApplication();

private:
    // choicespage.cpp
    void refreshdriveselect();
    QString askforfile(const QString &caption, const QString &filter);
    userchoices currentchoices() const;
    bool checkchoices(const userchoices &choices);

    // initialisation.cpp
    void fillcatalogue(const QList<distroentry> &entries);
    // What is wrong with the value, if anything; the rest of it is applied all the same.
    QString applyoption(startoption option, const startpair &pair);
    void hidecustomcontrols();

    // progresspage.cpp
    void setstatus(statusline line, const QString &html) override;
    void setbar(int value) override;
    void setbarmaximum(int maximum) override;
    int barmaximum() const override;
    void copyprogress(qint64 done, qint64 total) override;
    void downloadprogress(qint64 done, qint64 total) override;
    void startstep(progressstep step) override;
    void endstep(progressstep step) override;
    overwriteanswer askoverwrite(const QString &path) override;
    spaceanswer askspace(const QString &directory) override;
    QLabel *steplabel(progressstep step) const;
    void showcount(qint64 &shownsecond, const QString &pattern, qint64 done, qint64 total);
    void showending(const outcome &end);

    // Enables and shows the widgets, or disables and hides them.
    static void setactive(std::initializer_list<QWidget *> widgets, bool active);

    toolpaths tools;
    runflags flags;
    targetinfo target;
    defaultentry entry;
    imagefacts found;

    bool busy = false; // an OK is being handled, or the run has begun
    // The second in which each progress slot last wrote to the page.
    qint64 dlsecond = 0;
    qint64 dlsecond64 = 0;
    qint64 cpsecond64 = 0;
};
