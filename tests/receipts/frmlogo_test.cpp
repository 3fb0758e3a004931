// The logo dialog driven headless: what it shows when opened, the browse,
// blank and euro buttons, what "Applica e chiudi" writes to "Logo.bmp",
// and that cancelling writes nothing.

#include "receipts/frmlogo.h"
#include "recording_host.h"
#include "test_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

// Headless tests of the logo dialog. Each test opens it through receipts::ApriLogo and a recording
// host whose modal hook shows the dialog, runs the test's steps on it and records whether it ended
// hidden. Pictures are compared after converting both sides to RGB32, so a bitmap loaded in
// another pixel format still compares equal. What lands on disk is read back with its format
// judged from the content, not the name. Google Test builds a new fixture for every test, so each
// test gets its own folder and host.
QImage Rgb(const QImage& img)
{
    return img.convertToFormat(QImage::Format_RGB32);
}

// Already RGB32, so Rgb() of it equals it, and several expectations compare Rgb(actual) with
// Filled(...) directly.
QImage Filled(int w, int h, const QColor& c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// What "Logo.bmp" holds: its format as read from the content, and the picture.
struct OnDisk {
    QByteArray format;
    QImage picture;
};

// The format is decided from the content before format() is asked, so a PNG or JPEG stored under
// the .bmp name reports its real format; checking format == "bmp" therefore proves the bytes are a
// bitmap. A missing or undecodable file gives an empty format and a null picture.
OnDisk ReadLogo(const TestFolder& folder)
{
    QImageReader r(folder.Path(QStringLiteral("Logo.bmp")));
    r.setDecideFormatFromContent(true);
    OnDisk d;
    d.format = r.format();
    d.picture = r.read();
    return d;
}

class LogoDialog : public ::testing::Test {
protected:
    // Opens the dialog as the receipt form does and runs `steps` on it
    // while it is shown.
    void Open(const std::function<void(TfrmLogo&)>& steps)
    {
        // The hook runs inside ApriLogo in place of the modal loop; showing the dialog first is
        // what lets isVisible() afterwards tell whether a button closed it.
        host.onModal = [&](QDialog& d) {
            auto& dlg = static_cast<TfrmLogo&>(d);
            dlg.show();
            steps(dlg);
            // A member set from inside the hook, so after Open it holds the outcome of the latest
            // opening only.
            closed = !dlg.isVisible();
            return 0;
        };
        // No owner window is passed; the check after it looks at the most recent modal the host
        // recorded.
        receipts::ApriLogo(nullptr);
        ASSERT_EQ(host.modalDialogs.back(), "TfrmLogo");
    }

    TestFolder folder;
    RecordingHost host;
    bool closed = false;
};

}  // namespace

TEST_F(LogoDialog, WithoutLogoTheEuroPictureIsShownAndApplyingSavesIt)
{
    Open([&](TfrmLogo& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Impostazione logo Ditta");
        // Every label that shows a pixmap, or is a platform::TPicture, must carry an accessible
        // name so that screen readers can announce the images.
        for (QLabel* picture : dlg.findChildren<QLabel*>())
            if (!picture->pixmap().isNull() || qobject_cast<platform::TPicture*>(picture)) {
                EXPECT_FALSE(picture->accessibleName().isEmpty());
            }
        // With no Logo.bmp in the folder the dialog falls back to the built-in euro picture, 297
        // by 184 pixels.
        EXPECT_EQ(Rgb(dlg.imgLogo->Bitmap()), Rgb(platform::EuroLogo()));
        EXPECT_EQ(dlg.imgLogo->Bitmap().size(), QSize(297, 184));
        EXPECT_FALSE(folder.Exists(QStringLiteral("Logo.bmp")));
        dlg.btnApplica->Click();
    });
    EXPECT_TRUE(closed);
    const OnDisk d = ReadLogo(folder);
    EXPECT_EQ(d.format, "bmp");
    EXPECT_EQ(Rgb(d.picture), Rgb(platform::EuroLogo()));
    // A successful apply raises no message at all.
    EXPECT_TRUE(host.messages.empty());
    // Nothing but the logo is left in the folder.
    EXPECT_EQ(QDir(folder.Path(QString())).entryList(QDir::Files), QStringList({"Logo.bmp"}));
}

TEST_F(LogoDialog, ButtonsChangeOnlyThePictureUntilApplied)
{
    // A 40 by 20 red bitmap as the existing logo; its bytes are kept so a cancel can be shown to
    // leave the file byte for byte as it was.
    ASSERT_TRUE(Filled(40, 20, Qt::red).save(folder.Path(QStringLiteral("Logo.bmp")), "BMP"));
    const QByteArray before = folder.Read(QStringLiteral("Logo.bmp"));
    // Each case pairs a button with the picture it must put on screen: the eraser shows a 2 by 2
    // white image, the euro image the built-in euro logo.
    struct Case {
        const char* name;
        std::function<void(TfrmLogo&)> press;
        QImage expected;
    } cases[] = {
        {"eraser", [](TfrmLogo& d) { d.btnCancLogo->OnClick(); }, Filled(2, 2, Qt::white)},
        {"euro", [](TfrmLogo& d) { d.imgEuro->OnClick(); }, platform::EuroLogo()},
    };
    // The cancelling loop runs first, so each opening in it starts from the red logo and the file
    // bytes are compared with the saved copy after every case.
    for (const Case& c : cases) {
        // Pressed, then cancelled: the file stays as it was.
        Open([&](TfrmLogo& dlg) {
            // Filled already gives RGB32, so only the dialog's side needs converting.
            EXPECT_EQ(Rgb(dlg.imgLogo->Bitmap()), Filled(40, 20, Qt::red)) << c.name;
            c.press(dlg);
            EXPECT_EQ(Rgb(dlg.imgLogo->Bitmap()), Rgb(c.expected)) << c.name;
            dlg.btnAnnulla->Click();
        });
        EXPECT_TRUE(closed) << c.name;
        EXPECT_EQ(folder.Read(QStringLiteral("Logo.bmp")), before) << c.name;
    }
    // Here each case applies: the eraser case overwrites the logo before the euro case opens a
    // fresh dialog, and each check reads back what that case wrote.
    for (const Case& c : cases) {
        // Pressed, then applied: the file holds the new picture.
        Open([&](TfrmLogo& dlg) {
            c.press(dlg);
            dlg.btnApplica->Click();
        });
        const OnDisk d = ReadLogo(folder);
        EXPECT_EQ(d.format, "bmp") << c.name;
        EXPECT_EQ(Rgb(d.picture), Rgb(c.expected)) << c.name;
    }
}

TEST_F(LogoDialog, APickedJpegIsStoredAsABitmapOfItsOwnSize)
{
    const QString jpeg = folder.Path(QStringLiteral("foto.jpg"));
    // A 600 by 400 JPEG: after browsing the dialog keeps its size, and applying converts it to a
    // bitmap of the same size.
    ASSERT_TRUE(Filled(600, 400, QColor(0, 128, 0)).save(jpeg, "JPG"));
    host.files = {jpeg};
    Open([&](TfrmLogo& dlg) {
        dlg.btnSfoglia->Click();
        EXPECT_EQ(dlg.imgLogo->Bitmap().size(), QSize(600, 400));
        EXPECT_FALSE(folder.Exists(QStringLiteral("Logo.bmp")));  // nothing written yet
        dlg.btnApplica->Click();
    });
    const OnDisk d = ReadLogo(folder);
    EXPECT_EQ(d.format, "bmp");
    EXPECT_EQ(d.picture.size(), QSize(600, 400));
    // A BMP file begins with the two bytes "BM", a second proof that the stored file is a bitmap
    // whatever the picked file was.
    EXPECT_TRUE(folder.Read(QStringLiteral("Logo.bmp")).startsWith("BM"));
}

TEST_F(LogoDialog, BrowsingCancelledOrANonPicture)
{
    ASSERT_TRUE(Filled(40, 20, Qt::red).save(folder.Path(QStringLiteral("Logo.bmp")), "BMP"));
    folder.Write(QStringLiteral("nota.jpg"), "this is not a picture");
    Open([&](TfrmLogo& dlg) {
        // host.files holds no entry yet, so the host's file picker returns nothing and the red
        // picture stays.
        dlg.btnSfoglia->Click();  // the file dialog is cancelled
        EXPECT_EQ(Rgb(dlg.imgLogo->Bitmap()), Filled(40, 20, Qt::red));
        host.files = {folder.Path(QStringLiteral("nota.jpg"))};
        // A picked file that cannot be decoded replaces the picture with the euro logo, without a
        // message and without closing the dialog.
        dlg.btnSfoglia->Click();
        EXPECT_EQ(Rgb(dlg.imgLogo->Bitmap()), Rgb(platform::EuroLogo()));
        EXPECT_TRUE(dlg.isVisible());
        dlg.btnAnnulla->Click();
    });
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Rgb(ReadLogo(folder).picture), Filled(40, 20, Qt::red));
}

TEST_F(LogoDialog, ACorruptLogoShowsTheEuroAndIsReplacedOnlyWhenApplied)
{
    // Bytes that begin like a bitmap but decode to nothing: the dialog shows the euro fallback,
    // and the broken file survives a cancel untouched.
    folder.Write(QStringLiteral("Logo.bmp"), "BM broken");
    Open([&](TfrmLogo& dlg) {
        EXPECT_EQ(Rgb(dlg.imgLogo->Bitmap()), Rgb(platform::EuroLogo()));
        dlg.btnAnnulla->Click();
    });
    // Only an apply replaces the broken file, writing the euro picture shown.
    EXPECT_EQ(folder.Read(QStringLiteral("Logo.bmp")), QByteArray("BM broken"));
    Open([&](TfrmLogo& dlg) { dlg.btnApplica->Click(); });
    EXPECT_EQ(Rgb(ReadLogo(folder).picture), Rgb(platform::EuroLogo()));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LogoDialog, AFailedSaveIsReportedAndTheDialogStillCloses)
{
    // A folder stands where the logo file should go.
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("Logo.bmp"))));
    Open([&](TfrmLogo& dlg) {
        // The eraser first, so the picture being saved is the blank one; after the failed write
        // the dialog shows the euro picture instead and still closes.
        dlg.btnCancLogo->OnClick();
        dlg.btnApplica->Click();
        EXPECT_EQ(Rgb(dlg.imgLogo->Bitmap()), Rgb(platform::EuroLogo()));
    });
    EXPECT_TRUE(closed);
    // Exactly one warning, naming the lack of write permission in the program's folder.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, platform::MsgKind::Warning);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Attenzione: il sistema non permette di salvare il logo della Ditta.\n\r\n\r"
                             "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                             "del programma."));
    // The directory standing where the file should go is left in place.
    EXPECT_TRUE(QFileInfo(folder.Path(QStringLiteral("Logo.bmp"))).isDir());
}

TEST_F(LogoDialog, EveryOpeningIsAFreshDialogThatReloadsTheFile)
{
    // Erasing and then cancelling in the first opening must leave no trace in the second, which is
    // a new dialog and reads the blue file written between them.
    Open([&](TfrmLogo& dlg) {
        dlg.btnCancLogo->OnClick();
        dlg.btnAnnulla->Click();
    });
    ASSERT_TRUE(Filled(10, 10, Qt::blue).save(folder.Path(QStringLiteral("Logo.bmp")), "BMP"));
    Open([&](TfrmLogo& dlg) {
        EXPECT_EQ(Rgb(dlg.imgLogo->Bitmap()), Filled(10, 10, Qt::blue));
        dlg.btnAnnulla->Click();
    });
    // Both openings went through the host's modal hook.
    EXPECT_EQ(host.modalDialogs.size(), 2u);
}
