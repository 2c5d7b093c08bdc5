// The main window's behaviour, driven through its widgets as a user would.

#include "catalogue/catalogue.h"
#include "lookup/lookup.h"
#include "support/window_test.h"
#include "windows/about.h"
#include "windows/main_form.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Shown at start-up and after each choice of a brand. Tests compare it character for character,
// line breaks included.
const std::string kBanner = "\r\n\r\nTessivar\r\nby\r\nbrenmolt";
// Also compared exactly, so it must change together with the text the lookup shows.
const std::string kNotFound = "\r\n\r\nResult Unkown";
// In the order of the brand list. The order counts: the list is compared entry by entry, and two
// Downs from NOKIA must reach MOTOROLA.
const QStringList kBrandKeys{"NOKIA", "SONY ERICSON", "MOTOROLA", "SAMSUNG", "SIEMENS", "LG", "SAGEM"};

// Reads the bytes as UTF-8, so results and names can be compared and printed as Qt strings.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Copies the texts, so a list taken before an action can be compared with the box after it.
QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// The expected list, in order, taken from the catalogue rather than from the window under test.
QStringList Units(const Catalogue& catalogue, const QString& brand) {
    QStringList units;
    for (const std::string& unit : ListBrandUnits(catalogue, brand.toStdString())) units << Q(unit);
    return units;
}

}  // namespace

// Each test gets a freshly loaded main window and works it with keys, clicks and pasted text, then
// reads the captions, the box contents and log_. Expected lists come from a separate catalogue
// filled once; expected results are mostly written out. RecordMainHandlers makes the window's
// handlers report to log_, marking those that ran a lookup, and tests clear the log after their
// preparations so that the last input alone is judged. Two tests replace the prepared window: one
// to watch Load from its beginning, one to run the application until the window closes.
class MainFormBehaviourTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainForm> form_;
    // Filled once in initTestCase() and used as the reference for all tests, apart from the
    // window's own data.
    Catalogue catalogue_;
    QStringList log_;  // what the recorders saw, in order

    QComboBox* unitsBox() const { return BoxWidget(form_->unitsBox); }
    QComboBox* brandList() const { return BoxWidget(form_->brandList); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    // The leading blank is part of the recorders' mark: "KeyPress 13 lookup" is kept, "KeyDown 16
    // shift 1" is not.
    QStringList Lookups() const { return log_.filter(QStringLiteral(" lookup")); }

    // Adds to what the box already holds, so the resulting text equals the argument only while the
    // box is empty, as it is after loading or choosing a brand.
    void TypeInUnitsBox(const QString& text) {
        unitsBox()->setFocus();
        QTest::keyClicks(unitsBox(), text);
    }

    // Brings in the text in one step, which suits 10,000 characters and letters outside ASCII. It
    // replaces what the clipboard held.
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        unitsBox()->setFocus();
        QTest::keyClick(unitsBox(), Qt::Key_V, Qt::ControlModifier);
    }

    // Reports failure instead of raising it, so callers wrap it in QVERIFY. Reading the brand back
    // ensures that the toolkit's box, not just the Qt list, took the choice.
    bool ChooseBrand(const QString& brand) {
        if (!ChooseFromList(brandList(), brand)) return false;
        return form_->brandList.Text() == brand.toStdString();
    }

private slots:
    void initTestCase() { catalogue_.Fill(); }

    // Runs before each data row as well, so rows start from NOKIA, the banner and an empty units
    // box, whatever the previous row did.
    void init() {
        log_.clear();
        form_ = std::make_unique<MainForm>();
        QVERIFY(ShowAndActivate(*form_));
    }
    void cleanup() { form_.reset(); }

    void showsBannerNokiaAndAnEmptyUnitsBoxAfterStartUp() {
        QCOMPARE(form_->brandList.Text(), std::string("NOKIA"));
        QCOMPARE(Items(brandList()), kBrandKeys);
        QCOMPARE(form_->BannerText(), kBanner);
        QCOMPARE(form_->resultArea.Caption(), kBanner);
        QCOMPARE(form_->unitsBox.Text(), std::string());
        // Qt makes the first item added to an empty combo box the current one, so filling the list
        // could leave a unit's name in the edit line. Both the toolkit's text and the widget's
        // must be empty.
        QCOMPARE(unitsBox()->currentText(), QString());
        QCOMPARE(unitsBox()->count(), 85);
        QCOMPARE(Items(unitsBox()), Units(catalogue_, "NOKIA"));
        QVERIFY2(HasFocus(unitsBox()), qPrintable(focused() ? focused()->objectName() : "no focus"));
    }

    // The start-up steps, seen from the widgets while Load runs: the banner
    // before the brands, the brand list's Click inside Load with the units
    // box still empty, then the units loaded once more after it.
    void loadRunsItsStepsInOrder() {
        // The window from init() has already loaded. A new one that has not been shown yet lets
        // the handlers be wrapped before Load runs.
        form_.reset();
        form_ = std::make_unique<MainForm>();
        MainForm& form = *form_;

        // Makes the log independent of how items are added: "+Combo1 3" followed by "+Combo1 1"
        // becomes "+Combo1 4", so single appends and one block read the same. An entry in between
        // ends the run, and removals are not merged.
        auto note = [this](const QString& entry) {
            if (!log_.isEmpty() && entry.startsWith('+') && log_.last().startsWith(entry.section(' ', 0, 0) + ' ')) {
                // Merge runs of appends to one box: "+Combo1 85".
                const QStringList last = log_.last().split(' ');
                log_.last() = last[0] + ' ' + QString::number(last[1].toInt() + entry.section(' ', 1).toInt());
            } else {
                log_ << entry;
            }
        };
        // Uses the model's signals, as the combo box has none for rows added or removed. With the
        // box as context, the connections end when it is destroyed.
        auto watch = [&form, note](QComboBox* box, const QString& name) {
            QAbstractItemModel* model = box->model();
            QObject::connect(model, &QAbstractItemModel::rowsInserted, box,
                             [note, name](const QModelIndex&, int first, int last) {
                                 note(QStringLiteral("+%1 %2").arg(name).arg(last - first + 1));
                             });
            // Counted before the rows go; the signal's first and last are inclusive, hence the +
            // 1.
            QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, box,
                             [note, name](const QModelIndex&, int first, int last) {
                                 note(QStringLiteral("-%1 %2").arg(name).arg(last - first + 1));
                             });
            // A model can also be emptied by a reset, which sends no removal signal. The count is
            // read before it happens, and clearing an empty box is not noted, so the first filling
            // of the units leaves no removal in the log.
            QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, box, [note, name, model] {
                if (model->rowCount() > 0) note(QStringLiteral("-%1 %2").arg(name).arg(model->rowCount()));
            });
            Q_UNUSED(form);
        };

        // bannerBeforeLoad becomes true when the banner text is still empty as Load begins. The
        // other two start false and have to be earned.
        bool bannerBeforeLoad = true, bannerBeforeBrands = false, hiddenDuringLoad = false;
        auto load = form.Load;
        // The watches go in before the original Load is called, so nothing it adds is missed. This
        // handler and the Click below hold the test's locals by reference and may run only while
        // the test does.
        form.Load = [&, load] {
            bannerBeforeLoad = form.BannerText().empty();
            hiddenDuringLoad = !form.window()->window()->isVisible();
            watch(BoxWidget(form.unitsBox), "Combo1");
            watch(BoxWidget(form.brandList), "Combo2");
            QObject::connect(BoxWidget(form.brandList)->model(), &QAbstractItemModel::rowsInserted, form.window(), [&] {
                // Looks at the moment the first brand has arrived. By then the result area must
                // already show the banner; later brands do not touch the flag.
                if (BoxWidget(form.brandList)->count() == 1) bannerBeforeBrands = form.resultArea.Caption() == kBanner;
            });
            load();
            log_ << "Load returns";
        };
        auto click = form.brandList.Click;
        // Logs the state before the original handler changes it, then its return, so that the
        // fillings done inside Click can be told from those Load does itself.
        form.brandList.Click = [&, click] {
            log_ << QStringLiteral("Click Combo2=%1 text1=%2 Combo1 holds %3 window %4")
                        .arg(Q(form.brandList.Text()))
                        .arg(form.resultArea.Caption() == kBanner ? "banner" : "other")
                        .arg(BoxWidget(form.unitsBox)->count())
                        .arg(form.window()->window()->isVisible() ? "shown" : "hidden");
            click();
            log_ << "Click returns";
        };

        QVERIFY(ShowAndActivate(form));
        QVERIFY(bannerBeforeLoad);
        QVERIFY(hiddenDuringLoad);
        QVERIFY(bannerBeforeBrands);
        // Choosing NOKIA inside Load fires Click, which fills the empty units box; Load then
        // clears it and fills it again. The entries in between keep the two fillings apart, so
        // they read as 85 twice and not as 170.
        const QStringList expected{
            "+Combo2 7",    "Click Combo2=NOKIA text1=banner Combo1 holds 0 window hidden",
            "+Combo1 85",   "Click returns",
            "-Combo1 85",   "+Combo1 85",
            "Load returns",
        };
        QCOMPARE(log_, expected);
        QCOMPARE(unitsBox()->count(), 85);
    }

    // Enter reaches both KeyDown and KeyPress, and each runs the lookup. The second result
    // replaces the first; if it were appended, the group would stand there twice.
    void enterRunsTheLookupTwiceAndShowsTheResultOnce() {
        RecordMainHandlers(*form_, log_);
        TypeInUnitsBox("6610");
        QCOMPARE(form_->resultArea.Caption(), kBanner);
        log_.clear();
        QTest::keyClick(unitsBox(), Qt::Key_Return);
        QCOMPARE(log_, QStringList({"KeyDown 13 shift 0 lookup", "KeyPress 13 lookup"}));
        // Each name is followed by a comma and three blanks, the last one too. Nokia 3200 stands
        // in the group twice, fourth and eleventh, and the lookup keeps both.
        QCOMPARE(form_->resultArea.Caption(),
                 std::string("Nokia 2600,   Nokia 2650,   Nokia 2652,   Nokia 3200,   Nokia 5140,   Nokia 6220,   "
                             "Nokia 7250i,   Nokia 3100,   Nokia 3120,   Nokia 6100,   Nokia 3200,   Nokia 5100,   "
                             "Nokia 6610,   Nokia 6610i,   Nokia 7210,   "));
        QCOMPARE(form_->unitsBox.Text(), std::string("6610"));
        QCOMPARE(unitsBox()->count(), 85);
    }

    // The handlers column lists the complete log for the key, in order. The number after "shift"
    // is 1 for Shift and 2 for Ctrl.
    void enterWithModifiersStillLooksUp_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("handlers");
        // The modifier's own press comes first and runs nothing; KeyDown
        // does not look at the shift state.
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier)
                                << QStringList{"KeyDown 13 shift 0 lookup", "KeyPress 13 lookup"};
        // The keypad flag marks where the key sits and is not a key itself, so no modifier press
        // comes first and the shift value stays 0.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                      << QStringList{"KeyDown 13 shift 0 lookup", "KeyPress 13 lookup"};
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier)
                                      << QStringList{"KeyDown 16 shift 1", "KeyDown 13 shift 1 lookup",
                                                     "KeyPress 13 lookup"};
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                     << QStringList{"KeyDown 17 shift 2", "KeyDown 13 shift 2 lookup",
                                                    "KeyPress 13 lookup"};
    }

    // Not found differs from the banner, so seeing it proves that the lookup ran and wrote its
    // answer.
    void enterWithModifiersStillLooksUp() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, handlers);
        RecordMainHandlers(*form_, log_);
        TypeInUnitsBox("x2");  // a SAGEM unit: under NOKIA, not found
        log_.clear();
        QTest::keyClick(unitsBox(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(log_, handlers);
        QCOMPARE(form_->resultArea.Caption(), kNotFound);
    }

    // Ctrl+M gives the character 13 under X without being the Enter key.
    void characterThirteenFromAnotherKeyLooksUpOnceThroughKeyPress() {
        RecordMainHandlers(*form_, log_);
        TypeInUnitsBox("E50");
        log_.clear();
        // Built by hand to pair the key M with the text "\r". KeyDown looks at the key, 77, and
        // does nothing; KeyPress gets the character 13 and looks up.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier, QStringLiteral("\r"));
        QApplication::sendEvent(unitsBox(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_M, Qt::ControlModifier, QStringLiteral("\r"));
        QApplication::sendEvent(unitsBox(), &release);
        QCOMPARE(log_, QStringList({"KeyDown 77 shift 2", "KeyPress 13 lookup"}));
        QCOMPARE(form_->resultArea.Caption(),
                 std::string("Nokia 5300,   Nokia 6233,   Nokia 6234,   Nokia 7370,   Nokia E50,   "));
    }

    void keysOtherThanEnterRunNoLookup_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");  // pressed after typing; 0 for none
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("typing alone") << "6610" << 0 << "6610";
        QTest::newRow("typing then Tab") << "6610" << int(Qt::Key_Tab) << "6610";
        // The list holds 6610i. Leaving the box must not exchange the typed capital for the listed
        // spelling.
        QTest::newRow("typing in another case then Tab") << "6610I" << int(Qt::Key_Tab) << "6610I";
        QTest::newRow("typing then Escape") << "6610" << int(Qt::Key_Escape) << "6610";
        QTest::newRow("typing then Backspace") << "6610" << int(Qt::Key_Backspace) << "661";
        QTest::newRow("typing then Left") << "6610" << int(Qt::Key_Left) << "6610";
    }

    // The key goes through the window, so that Tab can move the focus as it does for a user. The
    // unchanged count shows that typed text is not added to the list.
    void keysOtherThanEnterRunNoLookup() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, textAfter);
        RecordMainHandlers(*form_, log_);
        TypeInUnitsBox(typed);
        if (key != 0) KeyToWindow(*form_, Qt::Key(key));
        QVERIFY2(Lookups().isEmpty(), qPrintable(log_.join(" | ")));
        QCOMPARE(form_->resultArea.Caption(), kBanner);
        QCOMPARE(form_->unitsBox.Text(), textAfter.toStdString());
        QCOMPARE(unitsBox()->count(), 85);
    }

    // With two stops, a third control taking the focus would break the alternation in one
    // direction or the other.
    void tabMovesTheFocusBetweenTheTwoBoxesOnly() {
        QVERIFY(HasFocus(unitsBox()));
        KeyToWindow(*form_, Qt::Key_Tab);
        QVERIFY(HasFocus(brandList()));
        KeyToWindow(*form_, Qt::Key_Tab);
        QVERIFY(HasFocus(unitsBox()));
        KeyToWindow(*form_, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(HasFocus(brandList()));
        KeyToWindow(*form_, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(HasFocus(unitsBox()));
    }

    void clicksOnLabelsAndPicturesLeaveTheFocus_data() {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("result area") << QPoint(190, 150);
        QTest::newRow("Units heading") << QPoint(280, 24);
        QTest::newRow("Cellphone Brand heading") << QPoint(130, 24);
        QTest::newRow("right phone") << QPoint(90, 40);
        QTest::newRow("background") << QPoint(380, 240);
    }

    // The focus must stay in the units box, where the user types next, and no handler of the
    // window may run.
    void clicksOnLabelsAndPicturesLeaveTheFocus() {
        QFETCH(QPoint, point);
        RecordMainHandlers(*form_, log_);
        ClickAt(*form_, point);
        QVERIFY(HasFocus(unitsBox()));
        QCOMPARE(form_->resultArea.Caption(), kBanner);
        QVERIFY(log_.isEmpty());
    }

    // The counts are written out instead of taken from the catalogue, so a unit lost from both the
    // window and the catalogue is still noticed.
    void choosingABrandShowsTheBannerAndThatBrandsUnits_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<int>("units");
        QTest::newRow("SAGEM from the list") << "list"
                                             << "SAGEM" << 6;
        QTest::newRow("SONY ERICSON from the list") << "list"
                                                    << "SONY ERICSON" << 19;
        QTest::newRow("MOTOROLA by Down twice") << "down"
                                                << "MOTOROLA" << 28;
        QTest::newRow("SAMSUNG from the list") << "list"
                                               << "SAMSUNG" << 28;
        QTest::newRow("SIEMENS from the list") << "list"
                                               << "SIEMENS" << 33;
        QTest::newRow("LG from the list") << "list"
                                          << "LG" << 6;
        // NOKIA is already the current brand, so the box's index does not change; choosing it must
        // still bring back the banner.
        QTest::newRow("NOKIA again") << "list"
                                     << "NOKIA" << 85;
    }

    void choosingABrandShowsTheBannerAndThatBrandsUnits() {
        QFETCH(QString, how);
        QFETCH(QString, brand);
        QFETCH(int, units);
        // A result is put up first. The banner is there from the start, so without this its return
        // could not be told from nothing having happened.
        TypeInUnitsBox("6610");
        QTest::keyClick(unitsBox(), Qt::Key_Return);
        QVERIFY(form_->resultArea.Caption() != kBanner);

        if (how == "list") {
            QVERIFY(ChooseBrand(brand));
        } else {
            KeyToWindow(*form_, Qt::Key_Tab);
            QVERIFY(HasFocus(brandList()));
            // Goes from NOKIA past SONY ERICSON to MOTOROLA. Each Down is a choice in itself,
            // without opening the list.
            KeyToWindow(*form_, Qt::Key_Down);
            KeyToWindow(*form_, Qt::Key_Down);
            QCOMPARE(Q(form_->brandList.Text()), brand);
        }
        QCOMPARE(form_->resultArea.Caption(), kBanner);
        QCOMPARE(unitsBox()->count(), units);
        QCOMPARE(Items(unitsBox()), Units(catalogue_, brand));
        QCOMPARE(Items(brandList()), kBrandKeys);
    }

    // A unit chosen from the list is looked up by the box's Click, with no Enter needed. X3 and
    // V65 lie in different groups, so the second choice also shows that the result is replaced.
    void choosingAUnitAfterABrandShowsItsGroupAtOnce() {
        RecordMainHandlers(*form_, log_);
        QVERIFY(ChooseBrand("SAGEM"));
        QCOMPARE(Items(unitsBox()), QStringList({"X6", "X7", "V75", "V65", "X3", "X2"}));
        log_.clear();
        QVERIFY(ChooseFromList(unitsBox(), "X3"));
        QCOMPARE(log_, QStringList({"Click Combo1 lookup"}));
        QCOMPARE(form_->resultArea.Caption(), std::string("Sagem X3,   Sagem X2,   "));
        QVERIFY(ChooseFromList(unitsBox(), "V65"));
        QCOMPARE(form_->resultArea.Caption(), std::string("Sagem X6,   Sagem X7,   Sagem V75,   Sagem V65,   "));
    }

    void typedUnitsAreFoundInAnyCase_data() {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        const QString notFound = Q(kNotFound);
        QTest::newRow("as listed") << "SAGEM"
                                   << "X3"
                                   << "Sagem X3,   Sagem X2,   ";
        QTest::newRow("lower case") << "SAGEM"
                                    << "x3"
                                    << "Sagem X3,   Sagem X2,   ";
        QTest::newRow("upper case of a lower-case name")
            << "NOKIA"
            << "6125 EXTERNAL"
            << "Nokia 1600,   Nokia 2310,   Nokia 6125 external,   Nokia 6136 external,   ";
        QTest::newRow("mixed case with a blank") << "MOTOROLA"
                                                 << "v180 bIG"
                                                 << "Motorola C650,   Motorola C380,   Motorola V180 Big,   ";
        // E398 occurs in more than one of the brand's groups. The search stops at the first, and
        // the groups are not joined.
        QTest::newRow("first of two groups wins") << "MOTOROLA"
                                                  << "e398"
                                                  << "Motorola E398,   Motorola V360,   ";
        QTest::newRow("name holding another brand's") << "SONY ERICSON"
                                                      << "c62 siemens"
                                                      << "Sony Ericson J300,   Sony Ericson C62 Siemens,   ";
        QTest::newRow("three words") << "SAMSUNG"
                                     << "S100 SMALL lcd"
                                     << "Samsung Q200,   Samsung V200,   Samsung S100 small LCD,   ";
        QTest::newRow("in two groups") << "SIEMENS"
                                       << "ax75"
                                       << "Siemens A60,   Siemens A62,   Siemens A65,   Siemens C60,   Siemens M55,   "
                                          "Siemens MC60,   Siemens A75,   Siemens AX75,   ";
        QTest::newRow("prefix in the name") << "LG"
                                            << "lg5210"
                                            << "LG LG5200,   LG LG5210,   ";
        // Enter in an empty box still runs the lookup and replaces the banner.
        QTest::newRow("empty") << "NOKIA"
                               << "" << notFound;
        QTest::newRow("blanks") << "NOKIA"
                                << "   " << notFound;
        // X3 is a SAGEM unit, so this shows that the search keeps to the chosen brand.
        QTest::newRow("another brand's unit") << "NOKIA"
                                              << "X3" << notFound;
        // Names are compared whole: 661 does not find 6610, although it begins it.
        QTest::newRow("part of a name") << "NOKIA"
                                        << "661" << notFound;
    }

    void typedUnitsAreFoundInAnyCase() {
        QFETCH(QString, brand);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        // NOKIA is chosen at start-up, so its rows go without a choice and begin from the window
        // as loaded.
        if (brand != "NOKIA") QVERIFY(ChooseBrand(brand));
        TypeInUnitsBox(typed);
        // Checked before Enter: the box must hold exactly what was typed, neither completed nor
        // changed in case.
        QCOMPARE(Q(form_->unitsBox.Text()), typed);
        QTest::keyClick(unitsBox(), Qt::Key_Return);
        QCOMPARE(Q(form_->resultArea.Caption()), result);
    }

    // Walks every brand's whole list with the arrow key, each step a choice.
    void everyListedUnitShowsItsGroupWhenChosen() {
        int checked = 0;
        for (const QString& brand : kBrandKeys) {
            QVERIFY(ChooseBrand(brand));
            const QStringList units = Units(catalogue_, brand);
            unitsBox()->setFocus();
            for (int i = 0; i < units.size(); ++i) {
                // Choosing the brand leaves no unit current, so the first Down lands on entry 0
                // and step i on units[i]. Anything that selected a unit beforehand would shift the
                // whole walk by one.
                QTest::keyClick(unitsBox(), Qt::Key_Down);
                QCOMPARE(Q(form_->unitsBox.Text()), units[i]);
                // The expected text comes from the lookup function itself, so this checks that the
                // window passes on the right brand and unit; the wording of results is checked by
                // the tests that write it out.
                QCOMPARE(form_->resultArea.Caption(),
                         ComposeLookupResult(catalogue_, brand.toStdString(), units[i].toStdString()));
                ++checked;
            }
        }
        // 205 in all. Without the sum, an empty list would let its brand pass unchecked.
        QCOMPARE(checked, 85 + 19 + 28 + 28 + 33 + 6 + 6);
    }

    // "paste" sends the text through the clipboard, "type" key by key. Rows that differ from a
    // listed name in one small point show that nothing but letter case is forgiven.
    void badInputGivesNotFoundOrTheGroupAndLeavesTheList_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        const QString notFound = Q(kNotFound);
        const QString group =
            "Nokia 2600,   Nokia 2650,   Nokia 2652,   Nokia 3200,   Nokia 5140,   Nokia 6220,   "
            "Nokia 7250i,   Nokia 3100,   Nokia 3120,   Nokia 6100,   Nokia 3200,   Nokia 5100,   "
            "Nokia 6610,   Nokia 6610i,   Nokia 7210,   ";
        QTest::newRow("10,000 characters") << "paste" << QString(10000, '6') << notFound;
        // 2500 * 4 = 10,000 characters. A listed name at the start, or anywhere inside, is not
        // enough for a match.
        QTest::newRow("10,000 characters of a name repeated") << "paste" << QString("6610").repeated(2500) << notFound;
        QTest::newRow("non-ASCII letter") << "paste" << QString::fromUtf8("6610\u00ef") << notFound;
        // The first letter is U+0415, which looks like a Latin E. Written in Latin letters, E50 is
        // a NOKIA unit and would be found.
        QTest::newRow("Cyrillic look-alike") << "paste"
                                             << QString::fromUtf8(
                                                    "\u0415"
                                                    "50")
                                             << notFound;
        QTest::newRow("right-to-left") << "paste" << QString::fromUtf8("\u0646\u0648\u0643\u064a\u0627 6610")
                                       << notFound;
        QTest::newRow("emoji") << "paste"
                               << QString::fromUtf8(
                                      "\U0001F4F1"
                                      "6610")
                               << notFound;
        // The tab must stay in the text: if it were dropped, the box would hold 6610 and show its
        // group.
        QTest::newRow("tab inside") << "paste"
                                    << "66\t10" << notFound;
        // What follows the first line break is lost, leaving 6610. Had the break been kept or
        // turned into a blank, no name would match.
        QTest::newRow("line breaks inside, cut at the first") << "paste"
                                                              << "6610\r\n7210\n"
                                                              << group;
        QTest::newRow("markup") << "type"
                                << "<b>6610</b>" << notFound;
        // Blanks at the ends are not trimmed, so 6610 with one on either side is another name.
        QTest::newRow("leading blank") << "type"
                                       << " 6610" << notFound;
        QTest::newRow("trailing blank") << "type"
                                        << "6610 " << notFound;
        QTest::newRow("upper-cased name") << "type"
                                          << "6610I" << group;
        QTest::newRow("pasted name") << "paste"
                                     << "6610i" << group;
    }

    // Whatever was entered, the answer is a group or not found, and the window stays usable with
    // the same brand and list.
    void badInputGivesNotFoundOrTheGroupAndLeavesTheList() {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, result);
        const QStringList before = Items(unitsBox());
        if (how == "paste")
            Paste(text);
        else
            TypeInUnitsBox(text);
        QTest::keyClick(unitsBox(), Qt::Key_Return);
        QCOMPARE(Q(form_->resultArea.Caption()), result);
        // An editable Qt combo box by default adds text confirmed with Enter to its list. Here the
        // entries must be the same as before, in the same order.
        QCOMPARE(Items(unitsBox()), before);
        QCOMPARE(Q(form_->brandList.Text()), QStringLiteral("NOKIA"));
    }

    // The link covers less than the button face drawn around it. The rows step over its edges: y =
    // 255 misses and 256 hits, 272 hits and 273 misses.
    void clicksOnTheFacesOutsideTheLinksDoNothing_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("handler");  // the link whose Click runs, or ""
        QTest::newRow("About face, top row") << QPoint(124, 248) << "";
        QTest::newRow("About face, just above the link") << QPoint(124, 255) << "";
        QTest::newRow("About link, top row") << QPoint(124, 256) << "Label4";
        QTest::newRow("About link, bottom row") << QPoint(64, 272) << "Label4";
        QTest::newRow("About face, just below the link") << QPoint(124, 273) << "";
        QTest::newRow("About face, bottom row") << QPoint(184, 277) << "";
        QTest::newRow("Close face, just above the link") << QPoint(260, 255) << "";
        QTest::newRow("Close link, right edge") << QPoint(320, 264) << "Label5";
        QTest::newRow("Close face, just below the link") << QPoint(260, 273) << "";
        QTest::newRow("Close face, transparent corner") << QPoint(200, 248) << "";
    }

    void clicksOnTheFacesOutsideTheLinksDoNothing() {
        QFETCH(QPoint, point);
        QFETCH(QString, handler);
        RecordMainHandlers(*form_, log_);
        ClickAt(*form_, point);
        QCOMPARE(log_, handler.isEmpty() ? QStringList() : QStringList("Click " + handler));
        // Holds for the link rows too: with these recorders in place, a click on the Close link is
        // logged and the main window stays loaded.
        QVERIFY(form_->IsLoaded());
        QCOMPARE(form_->resultArea.Caption(), kBanner);
        QVERIFY(HasFocus(unitsBox()));
    }

    void closeLinkEndsTheRunAtOnceWithStatusZero_data() {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("Close link") << false;
        QTest::newRow("title bar's close") << true;
    }

    void closeLinkEndsTheRunAtOnceWithStatusZero() {
        QFETCH(bool, titleBar);
        // Removes the window from init(), so that the one given to Run is the only main window and
        // none but its own can be left visible at the end.
        form_.reset();
        MainForm form;
        bool guardFired = false;
        QElapsedTimer sinceClose;
        QTimer guard;
        guard.setSingleShot(true);
        // Keeps a close that does not work from hanging the test. After five seconds it unloads
        // the window itself, which lets Run return, and the flag then fails the test.
        QObject::connect(&guard, &QTimer::timeout, &guard, [&] {
            guardFired = true;
            form.Unload();
        });
        // Run does not return until the window is gone, so the closing has to be arranged
        // beforehand and takes place inside its event loop.
        WhenIdle([&] {
            QVERIFY(QTest::qWaitForWindowExposed(TopLevel(form)));
            // Started once the window is exposed, so a slow start-up does not use up the five
            // seconds. The stopwatch starts just before the close and measures that alone.
            guard.start(5000);
            sinceClose.start();
            if (titleBar)
                TopLevel(form)->close();
            else
                ClickAt(form, QPoint(260, 264));
        });
        const int status = TheApplication().Run(form);
        const qint64 elapsed = sinceClose.elapsed();
        QVERIFY(!guardFired);
        QCOMPARE(status, 0);
        // One second is far below the guard's five, so a close that waits for something is noticed
        // even if it ends by itself.
        QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
        QVERIFY(!form.IsLoaded());
        // In this run the About window is normally never made; if it was, it must not be left
        // open.
        QVERIFY(!form.AboutWindow() || !form.AboutWindow()->IsLoaded());
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
};

TESSIVAR_WINDOW_TEST_MAIN(MainFormBehaviourTest)
#include "main_form_behaviour_test.moc"
