// The one-character identifier boxes and their code page 1252 bytes.
#include <QtTest>

#include "app/qt/Cp1252.h"
#include "app/qt/Kennungsfeld.h"

using valdrome::Kennungsfeld;

// Each private slot is one test function; the *_data slots fill a table that QtTest runs the slot
// of the same name once per row with.
class tst_Kennungsfeld : public QObject {
    Q_OBJECT

private slots:
    // Round trip over all 256 byte values: ausCp1252 turns each byte into a character, and
    // alsCp1252 must give the very same byte back. A failure names the value in hex.
    void jedesByteHatEinZeichen() {
        for (int wert = 0; wert <= 0xFF; ++wert) {
            // From 0x80 up the char keeps the same bit pattern, so the comparison below is on raw
            // bytes whether or not char is signed.
            const char byte = static_cast<char>(wert);
            const auto zurueck = valdrome::alsCp1252(valdrome::ausCp1252(byte));
            QVERIFY2(zurueck.has_value(), qPrintable(QString::number(wert, 16)));
            QCOMPARE(*zurueck, byte);
        }
    }

    void zeichenUndBytes_data() {
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<int>("byte");  // -1: the code page lacks the character

        QTest::newRow("a") << "a" << 0x61;
        QTest::newRow("Euro") << "€" << 0x80;
        QTest::newRow("Anführung unten") << "‚" << 0x82;
        QTest::newRow("Š") << "Š" << 0x8A;
        QTest::newRow("Œ") << "Œ" << 0x8C;
        QTest::newRow("Gedankenstrich") << "—" << 0x97;
        QTest::newRow("Ÿ") << "Ÿ" << 0x9F;
        QTest::newRow("geschütztes Leerzeichen") << "\u00A0" << 0xA0;
        QTest::newRow("ä") << "ä" << 0xE4;
        QTest::newRow("ÿ") << "ÿ" << 0xFF;
        // U+0081 is expected to keep byte 0x81, while U+0080 and U+009F get no byte because 0x80
        // and 0x9F are already taken by € and Ÿ in the rows above.
        QTest::newRow("Steuerzeichen 0x81 (frei)") << "\u0081" << 0x81;
        QTest::newRow("Steuerzeichen 0x80 fehlt") << "\u0080" << -1;
        QTest::newRow("Steuerzeichen 0x9F fehlt") << "\u009F" << -1;
        QTest::newRow("Ā fehlt") << "Ā" << -1;
        QTest::newRow("Omega fehlt") << "Ω" << -1;
        QTest::newRow("Han fehlt") << "中" << -1;
    }

    void zeichenUndBytes() {
        QFETCH(QString, zeichen);
        QFETCH(int, byte);

        // Only the first character of each row's string is converted.
        const auto ergebnis = valdrome::alsCp1252(zeichen.at(0));
        QCOMPARE(ergebnis.has_value(), byte >= 0);
        if (byte >= 0) {
            // The cast makes the byte unsigned so it can be compared with the int column: € gives
            // 0x80, which is 128, not -128.
            QCOMPARE(static_cast<unsigned char>(*ergebnis), byte);
            // The reverse direction must give the same character back.
            QCOMPARE(valdrome::ausCp1252(*ergebnis), zeichen.at(0));
        }
    }

    void eingabe_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<bool>("markiert");
        QTest::addColumn<QString>("getippt");  // each character one key; "\b" is Backspace
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<QByteArray>("kennung");

        // The box holds one character: typing into a full box with no selection changes nothing.
        // With a selection, a new key replaces the text, but only if that key has a CP1252 byte,
        // as "Omega ersetzt nichts" keeps "u".
        QTest::newRow("volles Feld nimmt nichts mehr") << "g" << false << "h" << "g" << QByteArray("g");
        QTest::newRow("markiert wird ersetzt") << "g" << true << "G" << "G" << QByteArray("G");
        QTest::newRow("leeren") << "g" << false << "\b" << "" << QByteArray();
        QTest::newRow("zweites Zeichen abgewiesen") << "" << false << "ab" << "a" << QByteArray("a");
        QTest::newRow("Umlaut") << "" << false << "ä" << "ä" << QByteArray("\xE4");
        QTest::newRow("Euro") << "" << false << "€" << "€" << QByteArray("\x80");
        QTest::newRow("Leerzeichen") << "" << false << " " << " " << QByteArray(" ");
        QTest::newRow("Omega abgewiesen") << "" << false << "Ω" << "" << QByteArray();
        QTest::newRow("Omega ersetzt nichts") << "u" << true << "Ω" << "u" << QByteArray("u");
        // The rejected 中 leaves the box empty, so the "x" that follows still fits.
        QTest::newRow("Han abgewiesen, dann Buchstabe") << "" << false << "中x" << "x" << QByteArray("x");
    }

    void eingabe() {
        QFETCH(QString, vorher);
        QFETCH(bool, markiert);
        QFETCH(QString, getippt);
        QFETCH(QString, nachher);
        QFETCH(QByteArray, kennung);

        Kennungsfeld feld;
        feld.setText(vorher);
        feld.show();
        // Selecting everything before typing makes the first accepted key replace the old text.
        if (markiert) feld.selectAll();
        for (const QChar zeichen : getippt) {
            if (zeichen == u'\b') {
                QTest::keyClick(&feld, Qt::Key_Backspace);
            } else {
                // Key_unknown with the character as text sends plain text input, so €, ä and 中
                // arrive the same way as letters.
                QTest::sendKeyEvent(QTest::Click, &feld, Qt::Key_unknown, QString(zeichen),
                                    Qt::NoModifier);
            }
        }
        QCOMPARE(feld.text(), nachher);
        // kennung() gives the CP1252 bytes, e.g. "ä" becomes the single byte 0xE4, and an empty
        // box gives an empty string.
        QCOMPARE(QByteArray::fromStdString(feld.kennung()), kennung);
    }

    // Pasting is typing too: only what the box may hold arrives.
    void einfuegen_data() {
        QTest::addColumn<QString>("zwischenablage");
        QTest::addColumn<QString>("nachher");

        QTest::newRow("ein Zeichen") << "ß" << "ß";
        // From "xyz" only the first character is kept, and a character with no CP1252 byte leaves
        // the box empty.
        QTest::newRow("mehrere, nur das erste") << "xyz" << "x";
        QTest::newRow("fremdes Zeichen") << "Ω" << "";
    }

    void einfuegen() {
        QFETCH(QString, zwischenablage);
        QFETCH(QString, nachher);

        Kennungsfeld feld;
        feld.show();
        feld.insert(zwischenablage);
        QCOMPARE(feld.text(), nachher);
    }
};

QTEST_MAIN(tst_Kennungsfeld)
#include "tst_Kennungsfeld.moc"
