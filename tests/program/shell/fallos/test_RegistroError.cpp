/*
 * Checks how an error log is named, laid out and put on disk, and how text turns into Windows-1252
 * bytes. The name and text tests are fed one fixed moment, so their results can be compared with
 * literals. The writing tests prepare a path in a temporary folder of their own, call
 * EscribirArchivoNuevo on it and then look at the disk itself, not just at the value returned.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "program/shell/controles/Windows1252.h"
#include "program/shell/fallos/RegistroError.h"

namespace {

// Hour, minute and second are all below ten, so a lost leading zero would show: 9, 5 and 7 must
// come out as 09-05-07 in the name.
const QDateTime kMomento(QDate(2024, 12, 31), QTime(9, 5, 7));

// A file that cannot be opened yields a marker instead of an empty array, so a comparison tells it
// from an empty file.
QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool Escribir(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

TEST(RegistroError, NameCarriesDateAndTimeOfTheFault) {
  EXPECT_EQ(NombreRegistroError(kMomento), QStringLiteral("Error24-12-31 09-05-07.log"));
  EXPECT_EQ(NombreRegistroError(QDateTime(QDate(2009, 1, 2), QTime(23, 59, 0))),
            QStringLiteral("Error09-01-02 23-59-00.log"));
}

TEST(RegistroError, TextHasTheElevenLinesByteForByte) {
  // The accented letters are hex escapes because the log is Windows-1252, one byte each: E1 for á,
  // F3 for ó.
  const QByteArray esperado =
      "Error generado el 31/12/24 09:05:07 por el\r\n"
      "ejecutable Vertalo\r\n"
      "en la m\xE1quina puesto-7\r\n"
      "__________________________________________________________\r\n"
      "\r\n"
      "  Formulario           MDI718\r\n"
      "  Evento                  MDI718.mnuAcerca_Click\r\n"
      "  Descripci\xF3n       \r\n"
      "\r\n"
      "MDI718.HabilitarMenu\r\n"
      "cGeneral.InicializarContadores\r\n"
      "No se encuentra el archivo '/x/718Mod.mdb'.\r\n"
      "__________________________________________________________\r\n"
      "\r\n"
      "\r\n";
  // Has no line break at its end; the one before the closing rule in the expected text is added by
  // the layout.
  const QString descripcion = QStringLiteral(
      "MDI718.HabilitarMenu\r\ncGeneral.InicializarContadores\r\n"
      "No se encuentra el archivo '/x/718Mod.mdb'.");
  EXPECT_EQ(TextoRegistroError(QStringLiteral("MDI718"), QStringLiteral("MDI718.mnuAcerca_Click"),
                               descripcion, kMomento, QStringLiteral("Vertalo"),
                               QStringLiteral("puesto-7")),
            esperado);
}

TEST(RegistroError, EmptyFieldsKeepTheLayout) {
  const QByteArray texto =
      TextoRegistroError({}, {}, {}, kMomento, QStringLiteral("Vertalo"), QString());
  EXPECT_TRUE(texto.contains("en la m\xE1quina \r\n"));
  EXPECT_TRUE(texto.contains("  Formulario           \r\n  Evento                  \r\n"));
  // An empty description still takes its line: heading, blank line, empty line, then the rule of
  // 58 underscores.
  EXPECT_TRUE(
      texto.endsWith("  Descripci\xF3n       \r\n\r\n\r\n" + QByteArray(58, '_') + "\r\n\r\n\r\n"));
}

TEST(Windows1252, CharactersBecomeTheirBytes) {
  struct Caso {
    QString texto;
    QByteArray bytes;
  } casos[] = {
      {QStringLiteral("abc 09"), "abc 09"},
      {QStringLiteral("áéíóúñÑüº"), "\xE1\xE9\xED\xF3\xFA\xF1\xD1\xFC\xBA"},
      {QStringLiteral("€ “x” — …"), "\x80 \x93x\x94 \x97 \x85"},
      {QStringLiteral("ŠšŽžŒœŸ"), "\x8A\x9A\x8E\x9E\x8C\x9C\x9F"},
      {QString(QChar(0x81)), "?"},              // a control the page does not hold
      {QStringLiteral("ő"), "?"},               // outside the page
      {QStringLiteral("a\U0001F600b"), "a?b"},  // one character outside the plane, one "?"
  };
  for (const Caso& c : casos) EXPECT_EQ(AWindows1252(c.texto), c.bytes) << c.texto.toStdString();
}

TEST(RegistroError, WriteReplacesAPlantedLinkInsteadOfFollowingIt) {
  QTemporaryDir dir;
  const QString victima = dir.filePath(QStringLiteral("victima.txt"));
  ASSERT_TRUE(Escribir(victima, "keep me"));
  const QString ruta = dir.filePath(NombreRegistroError(kMomento));
  ASSERT_TRUE(QFile::link(victima, ruta));

  EXPECT_TRUE(EscribirArchivoNuevo(ruta, "log text"));

  EXPECT_EQ(Leer(victima), QByteArray("keep me"));
  struct stat datos {};
  // lstat looks at the entry itself; stat would follow a surviving link and report the regular
  // file behind it.
  ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &datos), 0);
  EXPECT_TRUE(S_ISREG(datos.st_mode));
  EXPECT_EQ(Leer(ruta), QByteArray("log text"));
  // Two files are due, the link's old target and the log.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file left";
}

TEST(RegistroError, WriteReplacesAnOlderLogOfTheSameName) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Error.log"));
  // Longer than the new text on purpose: overwriting without truncating would leave "newolder and
  // longer log".
  ASSERT_TRUE(Escribir(ruta, "an older and longer log"));
  EXPECT_TRUE(EscribirArchivoNuevo(ruta, "new"));
  EXPECT_EQ(Leer(ruta), QByteArray("new"));
}

TEST(RegistroError, WriteIntoAMissingFolderFailsAndCreatesNothing) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("missing/Error.log"));
  EXPECT_FALSE(EscribirArchivoNuevo(ruta, "x"));
  EXPECT_FALSE(QFileInfo::exists(ruta));
}

}  // namespace
