/*
 * Looks up methods of two probe objects by signature in their meta-objects and calls them by name.
 * Each data row carries the probe, the signature, the expected method type and the expected return
 * value, and one test body serves them all. Signals take their own path there, since an emission
 * is counted with a spy while other methods are judged by what they return.
 */
#include "mocprobes_crlf.h"
#include "mocprobes_guards.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Test data columns hold their values as QVariant, so the enum must be declared as a metatype
// before addColumn and QFETCH are instantiated with it.
Q_DECLARE_METATYPE(QMetaMethod::MethodType)

// The build's moc on headers whose preprocessor forms a reader of text gets
// wrong: each invokable, slot and signal the compiler sees is in the
// meta-object, of its kind, and runs when invoked by name.
class TestMocProbes : public QObject
{
    Q_OBJECT

private slots:
    void everyMethodIsThere_data();
    void everyMethodIsThere();
};

void TestMocProbes::everyMethodIsThere_data()
{
    QTest::addColumn<QByteArray>("probe");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QMetaMethod::MethodType>("type");
    QTest::addColumn<int>("result"); // of an invokable or slot

    QTest::newRow("comment beside the hash") << QByteArray("guards") << QByteArray("besideTheHash()")
                                             << QMetaMethod::Method << 1;
#ifndef QT_DEBUG
    // The same QT_DEBUG condition as in the header picks the name, so both must be compiled with
    // the same setting.
    QTest::newRow("branch of the build type") << QByteArray("guards") << QByteArray("releaseBuild()")
                                              << QMetaMethod::Method << 2;
#else
    QTest::newRow("branch of the build type") << QByteArray("guards") << QByteArray("debugBuild()")
                                              << QMetaMethod::Method << 2;
#endif
    QTest::newRow("library macro in the class body") << QByteArray("guards") << QByteArray("behindLibraryMacro()")
                                                     << QMetaMethod::Method << 3;
    // The 0 is a filler: the signal path returns before results are compared.
    QTest::newRow("signal after a guard-shaped block") << QByteArray("guards") << QByteArray("withSqlite(int)")
                                                       << QMetaMethod::Signal << 0;
    QTest::newRow("CRLF: after a directive") << QByteArray("crlf") << QByteArray("afterCrlfDirective()")
                                             << QMetaMethod::Method << 4;
    QTest::newRow("CRLF: with an argument") << QByteArray("crlf") << QByteArray("plain(int)") << QMetaMethod::Method
                                            << 5;
    QTest::newRow("CRLF: slot") << QByteArray("crlf") << QByteArray("slotAfterCrlf()") << QMetaMethod::Slot << 6;
    QTest::newRow("CRLF: signal") << QByteArray("crlf") << QByteArray("crlfSignal(QString)") << QMetaMethod::Signal
                                  << 0;
}

void TestMocProbes::everyMethodIsThere()
{
    QFETCH(QByteArray, probe);
    QFETCH(QByteArray, signature);
    QFETCH(QMetaMethod::MethodType, type);
    QFETCH(int, result);
    std::unique_ptr<QObject> object;
    if (probe == "guards")
        object = std::make_unique<MocProbeGuards>();
    else
        object = std::make_unique<MocProbeCrlf>();
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfMethod(signature.constData());
    // indexOfMethod() gives -1 for an unknown signature and also searches base classes; the offset
    // is the first index of the class's own methods, so this rejects both cases.
    QVERIFY2(index >= meta->methodOffset(), signature.constData());
    const QMetaMethod method = meta->method(index);
    QCOMPARE(method.methodType(), type);
    // Invoked by name: a signal is emitted, an invokable or slot answers.
    const QByteArray name = signature.left(signature.indexOf('('));
    if (type == QMetaMethod::Signal) {
        // SIGNAL() would put this code digit before the signature; it is added by hand because the
        // signature is known only at run time.
        QSignalSpy spy(object.get(), QByteArray(QByteArray::number(QSIGNAL_CODE) + signature).constData());
        QVERIFY(spy.isValid());
        // The argument type has to fit the signal's parameter, or invokeMethod() finds no match
        // and returns false.
        const bool invoked = method.parameterType(0) == QMetaType::Int
            ? QMetaObject::invokeMethod(object.get(), name.constData(), Q_ARG(int, 7))
            : QMetaObject::invokeMethod(object.get(), name.constData(), Q_ARG(QString, QStringLiteral("seven")));
        QVERIFY(invoked);
        QCOMPARE(spy.count(), 1);
        return;
    }
    // No row expects -1, so a call that leaves the value unset fails the comparison.
    int returned = -1;
    const bool invoked = method.parameterCount() == 0
        ? QMetaObject::invokeMethod(object.get(), name.constData(), Q_RETURN_ARG(int, returned))
        : QMetaObject::invokeMethod(object.get(), name.constData(), Q_RETURN_ARG(int, returned), Q_ARG(int, 0));
    QVERIFY(invoked);
    QCOMPARE(returned, result);
}

QTEST_GUILESS_MAIN(TestMocProbes)
#include "tst_mocprobes.moc"
