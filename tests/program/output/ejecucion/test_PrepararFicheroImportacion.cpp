/*
 * Checks how a chosen file is made ready for the import. A first line that runs past 500
 * characters once the blanks at its ends are left out is cut into records of 500, and the result
 * goes to "tmp.txt" in the folder given; a plain file is used where it lies. The path returned and
 * Estatal together tell the caller which of the two happened. CarpetaConversion supplies the
 * folder for the copy and takes the copy away when it is destroyed, so it has to outlive the
 * reading of the file. ContarLineas is checked apart, on small files of its own.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/PrepararFicheroImportacion.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "tests/support/program/ArchivosPrueba.h"

namespace {

QString Repetir(char c, int n) { return QString(n, QChar(c)); }

struct Caso {
  const char* nombre;
  QStringList lineas;  // the chosen file, CR LF line ends
  bool convertido;     // Estatal, and the result is "tmp.txt"
  QByteArray tmp;      // "tmp.txt" when converted
};

// The longest first line that still counts as plain: the table below shows 501 characters being
// cut.
const QString k500 = Repetir('A', 500);

std::vector<Caso> Casos() {
  return {
      {"one line of 1000 is two records",
       {Repetir('A', 1000)},
       true,
       Repetir('A', 500).toLatin1() + "\r\n" + Repetir('A', 500).toLatin1() + "\r\n"},
      {"one line of 1001 leaves one character",
       {Repetir('A', 500) + Repetir('B', 501)},
       true,
       Repetir('A', 500).toLatin1() + "\r\n" + Repetir('B', 500).toLatin1() + "\r\nB\r\n"},
      {"later lines are copied as they are",
       {Repetir('A', 1000), Repetir('C', 700), "2x"},
       true,
       Repetir('A', 500).toLatin1() + "\r\n" + Repetir('A', 500).toLatin1() + "\r\n" +
           Repetir('C', 700).toLatin1() + "\r\n2x\r\n"},
      {"500 and 20 trailing blanks is plain", {k500 + Repetir(' ', 20), "2"}, false, {}},
      {"500 and 20 leading blanks is plain", {Repetir(' ', 20) + k500}, false, {}},
      {"a long second line is not cut", {k500, Repetir('B', 1200)}, false, {}},
      {"501 characters is the state layout",
       {Repetir('A', 501)},
       true,
       Repetir('A', 500).toLatin1() + "\r\nA\r\n"},
      {"an empty file is plain", {}, false, {}},
  };
}

TEST(PrepararFicheroImportacion, CutsOnlyALongFirstLine) {
  for (const Caso& caso : Casos()) {
    SCOPED_TRACE(caso.nombre);
    QTemporaryDir carpeta;
    const QString elegido = Prueba::EscribirArchivo(carpeta.filePath("elegido.txt"), caso.lineas);
    cImportacion estado;
    // Starts at the opposite of the expected value, so the call has to set Estatal in both
    // directions and cannot pass by leaving it alone.
    estado.Estatal = !caso.convertido;
    const QString tmp = carpeta.filePath("tmp.txt");

    const QString ruta = PrepararFicheroImportacion(elegido, estado, carpeta.path());

    EXPECT_EQ(estado.Estatal, caso.convertido);
    EXPECT_EQ(ruta, caso.convertido ? tmp : elegido);
    if (caso.convertido)
      EXPECT_EQ(Prueba::LeerBytes(tmp), caso.tmp);
    else
      EXPECT_FALSE(QFile::exists(tmp));
    // The chosen file stays in both cases, and a conversion adds "tmp.txt" and nothing else.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).size(), caso.convertido ? 2 : 1);
  }
}

// The first line has 600 characters and gives records of 500 and 100. Line feeds alone end the
// lines read, but the copy ends its lines with CR LF, and the bytes 0xD1 and 0xE7 come out
// unchanged.
TEST(PrepararFicheroImportacion, ReadsLineFeedLinesAndKeepsTheBytes) {
  QTemporaryDir carpeta;
  const QString primera = QString(QChar(0xD1)) + Repetir('A', 599);  // "Ñ", byte 0xD1
  const QString elegido = Prueba::EscribirArchivo(
      carpeta.filePath("e.txt"), {primera, QStringLiteral("2") + QChar(0xE7)}, "\n");
  cImportacion estado;
  PrepararFicheroImportacion(elegido, estado, carpeta.path());
  EXPECT_EQ(Prueba::LeerBytes(carpeta.filePath("tmp.txt")),
            "\xD1" + Repetir('A', 499).toLatin1() + "\r\n" + Repetir('A', 100).toLatin1() +
                "\r\n2\xE7\r\n");
}

TEST(PrepararFicheroImportacion, AMissingFileGivesNothingAndLeavesTheState) {
  QTemporaryDir carpeta;
  cImportacion estado;
  // Set beforehand, so that a call which cleared the flag on its way to the empty result would
  // show.
  estado.Estatal = true;
  EXPECT_EQ(PrepararFicheroImportacion(carpeta.filePath("no.txt"), estado, carpeta.path()), "");
  EXPECT_EQ(PrepararFicheroImportacion("", estado, carpeta.path()), "");
  EXPECT_TRUE(estado.Estatal);
}

// The three calls share one folder and one state. The second copy has 604 bytes against the 1004
// of the first, so any tail left from the older copy would break the comparison.
TEST(PrepararFicheroImportacion, ANewConversionReplacesTmpAndAPlainFileLeavesIt) {
  QTemporaryDir carpeta;
  cImportacion estado;
  const QString tmp = carpeta.filePath("tmp.txt");
  PrepararFicheroImportacion(
      Prueba::EscribirArchivo(carpeta.filePath("a.txt"), {Repetir('A', 1000)}), estado,
      carpeta.path());
  PrepararFicheroImportacion(
      Prueba::EscribirArchivo(carpeta.filePath("b.txt"), {Repetir('B', 600)}), estado,
      carpeta.path());
  const QByteArray segunda =
      Repetir('B', 500).toLatin1() + "\r\n" + Repetir('B', 100).toLatin1() + "\r\n";
  EXPECT_EQ(Prueba::LeerBytes(tmp), segunda);

  const QString plano = Prueba::EscribirArchivo(carpeta.filePath("c.txt"), {k500});
  EXPECT_EQ(PrepararFicheroImportacion(plano, estado, carpeta.path()), plano);
  // "tmp.txt" is still there after a plain file, so its existence says nothing about the last
  // call: only Estatal and the path returned do.
  EXPECT_FALSE(estado.Estatal);
  EXPECT_EQ(Prueba::LeerBytes(tmp), segunda);
}

TEST(PrepararFicheroImportacion, AFolderThatCannotBeWrittenIsNamed) {
  QTemporaryDir carpeta;
  cImportacion estado;
  const QString elegido = Prueba::EscribirArchivo(carpeta.filePath("a.txt"), {Repetir('A', 1000)});
  const QString sinCarpeta = carpeta.filePath("no/existe");
  try {
    PrepararFicheroImportacion(elegido, estado, sinCarpeta);
    // Reached only if nothing was thrown; without it a call that returned normally would skip the
    // checks in the handler.
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), kFalloGrabarFichero);
    EXPECT_TRUE(f.Descripcion().contains(QDir::toNativeSeparators(sinCarpeta))) << f.what();
  }
  // The file is long enough to be cut, yet a copy that could not be written must not leave the
  // state marked as converted.
  EXPECT_FALSE(estado.Estatal);
}

TEST(CarpetaConversion, KeepsTheConvertedCopyInTheSystemsTemporaryFolderForOneRun) {
  QTemporaryDir carpeta;
  const QString elegido = Prueba::EscribirArchivo(carpeta.filePath("a.txt"), {Repetir('A', 1000)});
  cImportacion estado;
  QString tmp;
  {
    // The inner block sets the life of the conversion folder: the copy is checked inside it, and
    // its removal after the closing brace.
    const CarpetaConversion conversion(carpeta.path());
    EXPECT_TRUE(conversion.Ruta().startsWith(QDir::tempPath() + u'/'))
        << conversion.Ruta().toStdString();
    tmp = PrepararFicheroImportacion(elegido, estado, conversion.Ruta());
    // The chosen file has 1000 characters and one CR LF, 1002 bytes; the copy has two records of
    // 500 with a CR LF each, 1004 bytes, hence the 2 added below.
    EXPECT_EQ(tmp, QDir(conversion.Ruta()).filePath("tmp.txt"));
    // No larger than the file it converts, but for the line ends of the
    // records cut.
    EXPECT_EQ(QFileInfo(tmp).size(), QFileInfo(elegido).size() + 2);
  }
  EXPECT_FALSE(QFileInfo::exists(tmp));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(tmp).path()));
  // The folder handed to the constructor is only the fallback, and gets no file while the system's
  // folder can be used.
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"a.txt"});
}

TEST(CarpetaConversion, WithoutASystemTemporaryFolderTheCopyGoesBesideTheErrorFileAndGoesToo) {
  QTemporaryDir carpeta;
  const QString elegido = Prueba::EscribirArchivo(carpeta.filePath("a.txt"), {Repetir('A', 1000)});
  // TMPDIR belongs to the whole process, so it is put back at the end; whether it was set at all
  // is kept apart from its value, because an unset variable and an empty one both read as empty.
  const bool habia = qEnvironmentVariableIsSet("TMPDIR");
  const QByteArray antes = qgetenv("TMPDIR");
  // A system folder that is missing, or a file where no folder can be made.
  for (const QString& sistema : {carpeta.filePath("no/existe"), elegido}) {
    SCOPED_TRACE(sistema.toStdString());
    qputenv("TMPDIR", QFile::encodeName(sistema));
    {
      const CarpetaConversion conversion(carpeta.path());
      EXPECT_EQ(conversion.Ruta(), carpeta.path());
      cImportacion estado;
      EXPECT_EQ(PrepararFicheroImportacion(elegido, estado, conversion.Ruta()),
                carpeta.filePath("tmp.txt"));
    }
    // The copy is gone but the folder and the chosen file remain: a folder that the conversion did
    // not make is not removed with it.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"a.txt"});
  }
  if (habia)
    qputenv("TMPDIR", antes);
  else
    qunsetenv("TMPDIR");
}

struct CasoCuenta {
  QByteArray bytes;
  int32_t lineas;
  int32_t registros;
};

// The third case has six lines, counting the empty one and the last, which has no line end. Only
// "1a", "2b" and "2e" are records: lines beginning with 0 or 9 and empty lines are left out.
TEST(ContarLineas, CountsLinesAndRecords) {
  const CasoCuenta casos[] = {
      {"", 0, 0},
      {"1a\r\n2b\r\n", 2, 2},
      {"1a\n2b\n0c\n9d\n\n2e", 6, 3},
      {"\r\n\r\n", 2, 0},
  };
  for (const CasoCuenta& c : casos) {
    SCOPED_TRACE(c.bytes.toStdString());
    QTemporaryDir carpeta;
    QFile archivo(carpeta.filePath("f.txt"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(c.bytes);
    // Closed before the count, so that the bytes still buffered are in the file when ContarLineas
    // opens it by name.
    archivo.close();
    EXPECT_EQ(ContarLineas(archivo.fileName()), c.lineas);
    EXPECT_EQ(ContarLineas(archivo.fileName(), true), c.registros);
  }
}

}  // namespace
