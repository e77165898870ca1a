// The one-character identifier boxes and their code page 1252 bytes.
#include <QtTest>

#include "qt/Kennungsfeld.h"

using valdrome::Kennungsfeld;

class tst_Kennungsfeld : public QObject {
    Q_OBJECT

private slots:
    void eingabe_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<bool>("markiert");
        // "\b" is turned into Backspace by the loop in eingabe; every other character is sent as
        // typed text.
        QTest::addColumn<QString>("getippt");  // each character one key; "\b" is Backspace
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<QByteArray>("kennung");

        // A box that already holds a character refuses a second one unless the old one is
        // selected.
        QTest::newRow("volles Feld nimmt nichts mehr") << "g" << false << "h" << "g" << QByteArray("g");
        QTest::newRow("markiert wird ersetzt") << "g" << true << "G" << "G" << QByteArray("G");
        QTest::newRow("leeren") << "g" << false << "\b" << "" << QByteArray();
        QTest::newRow("zweites Zeichen abgewiesen") << "" << false << "ab" << "a" << QByteArray("a");
        // kennung() returns the character's single byte in the code page, not its UTF-8 encoding.
        QTest::newRow("Umlaut") << "" << false << "ä" << "ä" << QByteArray("\xE4");
        QTest::newRow("Euro") << "" << false << "€" << "€" << QByteArray("\x80");
        QTest::newRow("Leerzeichen") << "" << false << " " << " " << QByteArray(" ");
        // A character without a byte in the code page is refused, and the box stays empty.
        QTest::newRow("Omega abgewiesen") << "" << false << "Ω" << "" << QByteArray();
        // A refused character also leaves the selected text in place.
        QTest::newRow("Omega ersetzt nichts") << "u" << true << "Ω" << "u" << QByteArray("u");
        // A refused character takes no place, so the next one fits.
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
        // With the text selected, a typed character replaces it instead of being refused.
        if (markiert) feld.selectAll();
        for (const QChar zeichen : getippt) {
            if (zeichen == u'\b') {
                QTest::keyClick(&feld, Qt::Key_Backspace);
            } else {
                // Key_unknown with a text delivers the character as input, independent of the
                // keyboard layout.
                QTest::sendKeyEvent(QTest::Click, &feld, Qt::Key_unknown, QString(zeichen),
                                    Qt::NoModifier);
            }
        }
        QCOMPARE(feld.text(), nachher);
        // Bytes are compared as QByteArray so a failure prints them.
        QCOMPARE(QByteArray::fromStdString(feld.kennung()), kennung);
    }

    // The settings' bytes, as the program sets them, show as their characters.
    void setzeKennung_data() {
        QTest::addColumn<QByteArray>("kennung");
        QTest::addColumn<QString>("text");

        QTest::newRow("Buchstabe") << QByteArray("g") << "g";
        QTest::newRow("leer") << QByteArray() << "";
        QTest::newRow("Umlaut") << QByteArray("\xE4") << "ä";
        QTest::newRow("Euro") << QByteArray("\x80") << "€";
        QTest::newRow("Y mit Trema") << QByteArray("\x9F") << "Ÿ";
        QTest::newRow("Promille") << QByteArray("\x89") << "‰";
    }

    void setzeKennung() {
        QFETCH(QByteArray, kennung);
        QFETCH(QString, text);

        Kennungsfeld feld;
        // setzeKennung takes the raw bytes, converted to text through the code page.
        feld.setzeKennung(kennung.toStdString());
        QCOMPARE(feld.text(), text);
        // Reading the bytes back gives exactly what was set.
        QCOMPARE(QByteArray::fromStdString(feld.kennung()), kennung);
    }

    // Pasting is typing too: only what the box may hold arrives.
    void einfuegen_data() {
        QTest::addColumn<QString>("zwischenablage");
        QTest::addColumn<QString>("nachher");

        QTest::newRow("ein Zeichen") << "ß" << "ß";
        QTest::newRow("mehrere, nur das erste") << "xyz" << "x";
        QTest::newRow("fremdes Zeichen") << "Ω" << "";
    }

    void einfuegen() {
        QFETCH(QString, zwischenablage);
        QFETCH(QString, nachher);

        Kennungsfeld feld;
        feld.show();
        // insert is checked like typing: only the first character that fits arrives, and a foreign
        // character leaves the box empty.
        feld.insert(zwischenablage);
        QCOMPARE(feld.text(), nachher);
    }
};

QTEST_MAIN(tst_Kennungsfeld)
#include "tst_Kennungsfeld.moc"
