/*
 * Tests the shell's help, credits and start-menu forms, together with TMisc::Open, which passes a
 * path or URL to the host. RecordingHost records every target opened, every message box and every
 * modal dialog by class name. Its onModal callback runs in place of a modal loop, so a test can
 * inspect a dialog while it is up. Link labels and their icons share one colour rule: orange while
 * the button is held, blue at rest and after a click. StartMenu tests use the ShellForms fixture's
 * menu and host, and register windows for each work area through SetWorkArea.
 */
#include "shell/artwork.h"
#include "shell/frmguida.h"
#include "shell/frmsplash.h"
#include "shell/guidagenerale.h"
#include "shell/misc.h"
#include "shell/workarea.h"

#include "platform/widgets.h"
#include "shell_fixture.h"

#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QUrl>

namespace {
// Colours a link label is expected to show at rest and while the mouse button is down.
const QColor kLinkBlue = QColor::fromRgba(0xFF00008B);
const QColor kOrange = QColor::fromRgba(0xFFFFA500);

// A link's colour is read from the WindowText role of its palette.
QColor LinkColour(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}
}  // namespace

TEST(TMiscOpen, HandsOneArgumentAndNeverAShellLine)
{
    struct Case {
        const char* text;
        const char* target;
    };
    // An outer pair of double quotes is removed and the rest goes over as one argument, with shell
    // characters kept literally. For the quoted path with a trailing quoted piece, only the first
    // and last quotes are stripped. URLs are percent-encoded instead: for example a space becomes
    // %20, "%" becomes %25 and è becomes its UTF-8 bytes %C3%A8. An upper-case scheme and host are
    // lowered.
    const Case cases[] = {
        {"\"/opt/Talvero/Guida.pdf\"", "/opt/Talvero/Guida.pdf"},
        {"\"/home/anna/I miei documenti/Cliente_12\"", "/home/anna/I miei documenti/Cliente_12"},
        {"\"/tmp/a$(touch /tmp/pwned)b.xls\"", "/tmp/a$(touch /tmp/pwned)b.xls"},
        {"\"/tmp/`id`.pdf\"", "/tmp/`id`.pdf"},
        {"\"/tmp/x\" ; rm -rf ~ ; \"y\"", "/tmp/x\" ; rm -rf ~ ; \"y"},
        {"/tmp/senza virgolette.pdf", "/tmp/senza virgolette.pdf"},
        {"\"C:\\Dati\\Ricevuta.pdf\"", "C:\\Dati\\Ricevuta.pdf"},
        {"https://www.talvero.it", "https://www.talvero.it"},
        {"\"https://www.google.it/search?q=Fiat Panda\"", "https://www.google.it/search?q=Fiat%20Panda"},
        {"\"https://www.google.it/search?q=a\"b`c`$(x)\"", "https://www.google.it/search?q=a%22b%60c%60$(x)"},
        {"\"https://www.google.it/search?q=Caff\xC3\xA8 100%\"", "https://www.google.it/search?q=Caff%C3%A8%20100%25"},
        {"HTTP://Example.com/a b", "http://example.com/a%20b"},
        {"\"mailto:mario.rossi@example.com\"", "mailto:mario.rossi@example.com"},
        {"\"mailto:mario rossi@example.com\"", "mailto:mario%20rossi@example.com"},
        {"\"mailto:x@y.it?subject=`id`\"", "mailto:x@y.it?subject=%60id%60"},
    };
    // A fresh host per case makes opened hold only this call's target, and no message box may
    // appear.
    for (const Case& c : cases) {
        RecordingHost host;
        TMisc::Open(QString::fromUtf8(c.text));
        EXPECT_EQ(host.opened, std::vector<QString>{QString::fromUtf8(c.target)}) << c.text;
        EXPECT_TRUE(host.messages.empty());
        const QString target = QString::fromUtf8(c.target);
        // URL and mailto targets must also parse in Qt's strict mode, which rejects unencoded
        // spaces and quotes.
        if (target.contains("://") || target.startsWith("mailto:")) {
            EXPECT_TRUE(QUrl(target, QUrl::StrictMode).isValid()) << c.target;
        }
    }
    RecordingHost host;
    // Empty quotes and empty text open nothing at all.
    TMisc::Open("\"\"");
    TMisc::Open("");
    EXPECT_TRUE(host.opened.empty());
}

TEST(HelpViewer, ParagraphsAreSeparatedByOneBlankLine)
{
    // Paragraphs are joined by CRLF CRLF, and a single paragraph gets no separator.
    EXPECT_EQ(TfrmGuida::JoinParagraphs({"Uno"}), "Uno");
    EXPECT_EQ(TfrmGuida::JoinParagraphs({"Uno", "Due", "Tre"}), "Uno\r\n\r\nDue\r\n\r\nTre");

    TfrmGuida viewer;
    const QStringList paragraphs = {"Primo paragrafo.", "Secondo.", "Terzo, l'ultimo."};
    viewer.txtGuida->setText(TfrmGuida::JoinParagraphs(paragraphs));
    // Each line compares equal to its paragraph without a CR. So three paragraphs read back as
    // five lines, with the blank ones at odd indices.
    const QStringList lines = viewer.txtGuida->text().split(u'\n');
    ASSERT_EQ(lines.size(), 2 * paragraphs.size() - 1);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], i % 2 ? QString() : paragraphs[i / 2]) << i;
}

TEST(HelpViewer, EachTopicGetsAFreshViewerFreedAfterwards)
{
    RecordingHost host;
    QWidget owner;
    std::vector<QPointer<TfrmGuida>> seen;
    // Each topic must get a new TfrmGuida rather than the global frmGuida, owned by the caller's
    // widget, read-only, and shown only after every earlier viewer has already been deleted.
    host.onModal = [&](QDialog& d) {
        auto* v = qobject_cast<TfrmGuida*>(&d);
        EXPECT_NE(v, nullptr);
        if (!v)
            return 0;
        for (const auto& earlier : seen)
            EXPECT_TRUE(earlier.isNull());
        EXPECT_EQ(v->parent(), &owner);
        EXPECT_NE(v, frmGuida);
        EXPECT_EQ(v->lblTitolo->text(), seen.empty() ? "Primo." : "Secondo.");
        // The viewer shows the paragraphs separated by one empty line.
        EXPECT_EQ(v->txtGuida->text(), seen.empty() ? "a\n\nb" : "c");
        EXPECT_TRUE(v->txtGuida->isReadOnly());
        seen.emplace_back(v);
        return 0;
    };
    TfrmGuida::ShowTopic(&owner, "Primo.", {"a", "b"});
    TfrmGuida::ShowTopic(&owner, "Secondo.", {"c"});
    ASSERT_EQ(seen.size(), 2u);
    // Once ShowTopic returns, its viewer has been deleted as well.
    EXPECT_TRUE(seen[1].isNull());
    EXPECT_EQ(host.modalDialogs, (std::vector<QString>{"TfrmGuida", "TfrmGuida"}));
}

TEST(HelpViewer, CentredOnTheScreenWhateverItsOwner)
{
    RecordingHost host;
    QWidget owner;
    // The owner sits small in a corner, so a dialog centred on its owner would land far from the
    // screen centre.
    owner.setGeometry(0, 0, 120, 90);  // a small window in a corner
    owner.show();
    QPoint centre, screenCentre;
    host.onModal = [&](QDialog& d) {
        d.show();
        centre = d.frameGeometry().center();
        screenCentre = d.screen()->availableGeometry().center();
        d.close();
        return 0;
    };
    TfrmGuida::ShowTopic(&owner, "Titolo.", {"Testo."});
    // Up to two pixels of difference are allowed for rounding of odd sizes.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2) << centre.x() << "," << centre.y();
}

TEST(HelpViewer, LinkAndIconOpenTheGuideAndKeepTheViewerOpen)
{
    TestFolder folder;
    RecordingHost host;
    TfrmGuida viewer;
    viewer.show();
    // These are the size and title before any topic is set.
    EXPECT_EQ(viewer.size(), QSize(676, 598));
    EXPECT_EQ(viewer.lblTitolo->text(), "Argomento della guida.");
    EXPECT_EQ(LinkColour(viewer.lnkWeb), kLinkBlue);
    // Pressing either the text link or the PDF icon recolours the text link. A click after a press
    // leaves it blue.
    for (platform::TImage* link : {viewer.lnkWeb, viewer.imgPDF}) {
        link->OnMouseDown();
        EXPECT_EQ(LinkColour(viewer.lnkWeb), kOrange);
        link->OnMouseUp();
        EXPECT_EQ(LinkColour(viewer.lnkWeb), kLinkBlue);
        link->OnMouseDown();
        link->OnClick();
        EXPECT_EQ(LinkColour(viewer.lnkWeb), kLinkBlue);
    }
    const QString guide = folder.Path("Guida.pdf");
    // Both clicks open Guida.pdf in the program folder as a bare path. The viewer stays open until
    // Chiudi is pressed.
    EXPECT_EQ(host.opened, (std::vector<QString>{guide, guide}));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(viewer.isVisible());
    viewer.btnChiudi->Click();
    EXPECT_FALSE(viewer.isVisible());
}

TEST(GeneralHelp, ThirtyEightParagraphsUnderItsTitle)
{
    EXPECT_EQ(shell::GuidaGeneraleTitolo(), "Uno sguardo a Talvero.");
    const QStringList paragraphs = shell::GuidaGenerale();
    ASSERT_EQ(paragraphs.size(), 38);
    // Each paragraph is non-blank and on one line, since JoinParagraphs supplies all line breaks.
    for (const QString& p : paragraphs) {
        EXPECT_FALSE(p.trimmed().isEmpty());
        EXPECT_FALSE(p.contains(u'\n') || p.contains(u'\r')) << p.toStdString();
    }
    EXPECT_TRUE(paragraphs[0].startsWith("Talvero"));
    EXPECT_TRUE(paragraphs[0].contains("D.P.R. 633/72"));
    EXPECT_TRUE(paragraphs[5].contains("77,47"));
    EXPECT_TRUE(paragraphs[13].contains("Apri"));
    EXPECT_TRUE(paragraphs[34].contains("chiavediaccess"));
}

TEST(Credits, LinkAndIconOpenTheMakersSiteUnquoted)
{
    RecordingHost host;
    TfrmSplash splash;
    splash.show();
    // Both the link and the icon open the site as bare text without quotes, and only
    // btnChiudiClick hides the splash.
    for (platform::TImage* link : {splash.lnkWeb, splash.imgWeb}) {
        link->OnMouseDown();
        EXPECT_EQ(LinkColour(splash.lnkWeb), kOrange);
        link->OnMouseUp();
        EXPECT_EQ(LinkColour(splash.lnkWeb), kLinkBlue);
        link->OnClick();
    }
    EXPECT_EQ(host.opened, (std::vector<QString>{"https://www.talvero.it", "https://www.talvero.it"}));
    EXPECT_EQ(splash.lnkWeb->text(), "https://www.talvero.it");
    EXPECT_TRUE(splash.windowTitle().startsWith(" Talvero"));
    EXPECT_TRUE(splash.isVisible());
    splash.btnChiudiClick();
    EXPECT_FALSE(splash.isVisible());
}

using StartMenu = ShellForms;

TEST_F(StartMenu, SetsCommaDecimalsWhenCreated)
{
    // The default locale is reset first, so the checks prove that constructing the form is what
    // sets the decimal comma.
    QLocale::setDefault(QLocale::c());
    TfrmAvvio another;
    EXPECT_EQ(QLocale().decimalPoint(), ",");
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1234,50");
    EXPECT_EQ(another.windowTitle(), " Talvero");
}

TEST_F(StartMenu, EachPictureOfAnAreaOpensThatArea)
{
    QWidget customers, warehouse, receipts;
    // The work-area registry is global, so the test clears it at the end; otherwise later tests
    // would find pointers to these destroyed locals.
    shell::SetWorkArea(shell::Area::Customers, &customers);
    shell::SetWorkArea(shell::Area::Warehouse, &warehouse);
    shell::SetWorkArea(shell::Area::Receipts, &receipts);
    struct Case {
        platform::TImage* picture;
        QWidget* window;
    };
    // Each area has three clickable pictures (img, btn, inf), and all three open the same window.
    const Case cases[] = {
        {menu->imgAnagrafica, &customers}, {menu->btnAnagrafica, &customers}, {menu->infAnagrafica, &customers},
        {menu->imgBollettino, &warehouse}, {menu->btnBollettino, &warehouse}, {menu->infBollettino, &warehouse},
        {menu->imgRiepilogo, &receipts},   {menu->btnRiepilogo, &receipts},   {menu->infRiepilogo, &receipts},
    };
    for (const Case& c : cases) {
        // Before each click the menu is shown and every window hidden, so the click alone must
        // show its window and hide the menu.
        menu->show();
        for (QWidget* w : {&customers, &warehouse, &receipts})
            w->hide();
        c.picture->OnClick();
        EXPECT_TRUE(c.window->isVisible()) << c.picture->accessibleName().toStdString();
        EXPECT_TRUE(menu->isHidden());
        for (QWidget* w : {&customers, &warehouse, &receipts})
            if (w != c.window) {
                EXPECT_FALSE(w->isVisible());
            }
    }
    shell::SetWorkArea(shell::Area::Customers, nullptr);
    shell::SetWorkArea(shell::Area::Warehouse, nullptr);
    shell::SetWorkArea(shell::Area::Receipts, nullptr);
}

TEST_F(StartMenu, AreaWithoutAWindowOpensNothing)
{
    {
        // The registered widget is destroyed at the end of this block, and afterwards the registry
        // reports null for that area.
        QWidget gone;
        shell::SetWorkArea(shell::Area::Customers, &gone);
    }
    EXPECT_EQ(shell::WorkArea(shell::Area::Customers), nullptr);
    shell::SetWorkArea(shell::Area::Warehouse, nullptr);
    menu->show();
    // With no window registered, clicks neither hide the menu nor show a message.
    menu->imgAnagraficaClick();
    menu->imgBollettinoClick();
    menu->imgRiepilogoClick();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(StartMenu, HelpShowsTheGeneralTopic)
{
    bool shown = false;
    host.onModal = [&](QDialog& d) {
        auto* v = qobject_cast<TfrmGuida*>(&d);
        EXPECT_NE(v, nullptr);
        if (!v)
            return 0;
        shown = true;
        EXPECT_EQ(v->parent(), menu.get());
        EXPECT_EQ(v->lblTitolo->text(), "Uno sguardo a Talvero.");
        // Splitting the viewer text on blank lines gives back exactly the general-help paragraphs.
        EXPECT_EQ(v->txtGuida->text().split("\n\n"), shell::GuidaGenerale());
        return 0;
    };
    menu->imgGuida->OnClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(host.modalDialogs, std::vector<QString>{"TfrmGuida"});
}

TEST_F(StartMenu, CreditsAndSite)
{
    QPointer<QDialog> credits;
    host.onModal = [&](QDialog& d) {
        credits = &d;
        EXPECT_EQ(d.parent(), menu.get());
        return 0;
    };
    menu->show();
    menu->imgCopyright->OnClick();
    EXPECT_EQ(host.modalDialogs, std::vector<QString>{"TfrmSplash"});
    // The credits dialog has been deleted by the time the click returns.
    EXPECT_TRUE(credits.isNull());

    menu->imgSito->OnClick();
    EXPECT_EQ(host.opened, std::vector<QString>{"https://www.talvero.it"});
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(StartMenu, ExitIconAndCloseEndTheProgram)
{
    menu->show();
    // RunEventLoop returns the loop's exit code. The exit icon and closing the window both quit
    // with 0.
    EXPECT_EQ(RunEventLoop([&] { menu->imgEsci->OnClick(); }), 0);
    menu->show();
    EXPECT_EQ(RunEventLoop([&] { menu->close(); }), 0);
}

TEST_F(StartMenu, EveryPictureIsNamedAndTheWindowIsMaximised)
{
    menu->show();
    EXPECT_TRUE(menu->isMaximized());
    // Every label in the panel needs an accessible name and a picture. Its x position tells
    // failing labels apart.
    for (QLabel* img : menu->panContainer->findChildren<QLabel*>()) {
        EXPECT_FALSE(img->accessibleName().isEmpty()) << img->geometry().x();
        EXPECT_FALSE(img->pixmap().isNull());
    }
    EXPECT_EQ(menu->btnAnagrafica->accessibleName(), "ANAGRAFICA CLIENTI");
    EXPECT_EQ(menu->btnBollettino->accessibleName(), "PRODOTTI E SERVIZI");
    EXPECT_EQ(menu->btnRiepilogo->accessibleName(), "EMISSIONE RICEVUTE");
    const QRect panel = menu->panContainer->geometry();
    // The panel is centred horizontally within one pixel.
    EXPECT_LE(qAbs(panel.center().x() - menu->rect().center().x()), 1);
}
