// Record files as users have them: saved as UTF-8 (with or without a
// byte-order mark) or in Windows-1252, empty, or in the state layout. The
// same records read the same whatever the encoding, and everything written
// stays Windows-1252.
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/CopiasConSello.h"
#include "program/output/ejecucion/EjecucionLineas.h"
#include "program/output/ejecucion/LectorRegistros.h"
#include "program/output/ejecucion/PrepararFicheroImportacion.h"
#include "program/shell/controles/Windows1252.h"
#include "tests/program/output/ejecucion/EjecucionPrueba.h"
#include "tests/program/output/ejecucion/FicherosRaros.h"

namespace {

// multibyte is compared for valid input alone, so its value in the invalid rows states no
// expectation.
struct CasoUtf8 {
  QByteArray bytes;
  bool valido;
  bool multibyte;
};

TEST(ValidadorUtf8, TellsValidUtf8AndWhetherItHoldsMultiByteSequences) {
  const CasoUtf8 casos[] = {
      {"", true, false},
      {"MUNOZ ALVAREZ", true, false},
      {"MU\xC3\x91OZ \xC3\x81LVAREZ", true, true},  // MUÑOZ ÁLVAREZ
      {"\xEF\xBB\xBF", true, true},                 // a byte-order mark alone
      {"\xE2\x82\xAC 10", true, true},              // €
      {"\xF0\x9F\x98\x80", true, true},             // beyond the basic plane
      {"MU\xD1OZ", false, true},                    // Windows-1252 Ñ
      {"\xC3", false, true},                        // a sequence left open
      {"\xC0\x80", false, true},                    // overlong
      {"\xE0\x80\x80", false, true},                // overlong
      {"\xED\xA0\x80", false, true},                // a surrogate
      {"\xF4\x90\x80\x80", false, true},            // beyond U+10FFFF
      {"\x80", false, true},                        // a continuation byte alone
      {"\xFF", false, true},
  };
  for (const CasoUtf8& c : casos) {
    ValidadorUtf8 entero;
    entero.Anadir(c.bytes);
    EXPECT_EQ(entero.Valido(), c.valido) << c.bytes.toHex().toStdString();
    if (c.valido) {
      EXPECT_EQ(entero.ConMultibyte(), c.multibyte) << c.bytes.toHex().toStdString();
    }
    // Fed a byte at a time, as the blocks of a file may cut a sequence.
    ValidadorUtf8 troceado;
    // What the validator knows of an open sequence must carry over between calls: for \xC3\x91 the
    // first call ends with one continuation byte still due.
    for (const char b : c.bytes) troceado.Anadir(QByteArrayView(&b, 1));
    EXPECT_EQ(troceado.Valido(), c.valido) << c.bytes.toHex().toStdString();
  }
}

// The records of the tests with a declared name that carries "Ñ" and an
// accent, as a user's file has them.
QStringList Registros() {
  // The name starts at position 36. Its Ñ, Á, Ñ and Ú take one byte each in Windows-1252 and two
  // in UTF-8, so the same 500 characters need four bytes more there. The second declared record
  // gets another invoice number so that the two differ.
  return {Prueba::Declarante(), Prueba::Emitida().En(36, "MUÑOZ ÁLVAREZ ÑANDÚ"),
          Prueba::Emitida().En(36, "IBÁÑEZ PEÑA").En(178, "F-0002")};
}

enum class Codificacion { Windows1252, Utf8, Utf8ConMarca };

const char* Nombre(Codificacion c) {
  switch (c) {
    case Codificacion::Windows1252:
      return "Windows-1252";
    case Codificacion::Utf8:
      return "UTF-8";
    case Codificacion::Utf8ConMarca:
      return "UTF-8 with byte-order mark";
  }
  return "";
}

// Gives back the path, or an empty string if the file cannot be opened. The QFile closes as the
// function returns, so the bytes are written out before a reader opens the path.
QString Escribir(const QString& ruta, const QStringList& lineas, Codificacion c) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) return {};
  if (c == Codificacion::Utf8ConMarca) archivo.write(kMarcaUtf8);
  for (const QString& linea : lineas)
    archivo.write((c == Codificacion::Windows1252 ? AWindows1252(linea) : linea.toUtf8()) + "\r\n");
  return ruta;
}

// Windows-1252 comes first, so tests that keep the first result use it as the reference for the
// two UTF-8 forms.
constexpr Codificacion kCodificaciones[] = {Codificacion::Windows1252, Codificacion::Utf8,
                                            Codificacion::Utf8ConMarca};

class LectorRegistrosPrueba : public EjecucionPrueba {
 protected:
  QString Ruta(const char* nombre) const { return carpeta_.filePath(QString::fromUtf8(nombre)); }

  // Every stored record of return 1, every column but the record's own key
  // (which differs from run to run), in key order.
  QStringList Filas() const {
    // A connection of its own, under its own name, reads the database file; the name is freed at
    // the end so that the next call can use it again.
    const QString conexion = QStringLiteral("filas-prueba");
    QStringList filas;
    {
      // The connection and the query live in this block because Qt needs both gone before
      // removeDatabase; otherwise it warns that the connection is still in use.
      QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
      base.setDatabaseName(bases_.mod());
      EXPECT_TRUE(base.open());
      QSqlQuery q(base);
      EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM tOperadores WHERE CSCI = 1 ORDER BY CSDO")));
      while (q.next()) {
        QStringList columnas;
        const QSqlRecord registro = q.record();
        // Each value goes with its column name, so two rows compare equal when names and values
        // agree; CSDO is left out whatever its letter case.
        for (int i = 0; i < registro.count(); ++i)
          if (registro.fieldName(i).compare(u"CSDO", Qt::CaseInsensitive) != 0)
            columnas << registro.fieldName(i) + u'=' + q.value(i).toString();
        filas << columnas.join(u'|');
      }
    }
    QSqlDatabase::removeDatabase(conexion);
    return filas;
  }
};

TEST_F(LectorRegistrosPrueba, EachEncodingIsToldApartAndItsLinesRead) {
  for (const Codificacion c : kCodificaciones) {
    SCOPED_TRACE(Nombre(c));
    const QString ruta = Escribir(Ruta("LR14.txt"), Registros(), c);
    // The unmarked UTF-8 file is recognised by its multibyte letters, the Windows-1252 one because
    // its single-byte Ñ is not valid UTF-8.
    EXPECT_EQ(CodificacionFichero(ruta), c == Codificacion::Windows1252
                                             ? CodificacionRegistros::Windows1252
                                             : CodificacionRegistros::Utf8);
    LectorRegistros lector(ruta);
    QStringList lineas;
    while (!lector.Fin()) lineas << lector.Linea();
    EXPECT_EQ(lineas, Registros());
    for (const QString& linea : lineas) EXPECT_EQ(linea.size(), 500);
  }
  // Plain ASCII reads the same either way: it is read as the format's page.
  EXPECT_EQ(
      CodificacionFichero(Escribir(Ruta("a.txt"), {Prueba::Declarante()}, Codificacion::Utf8)),
      CodificacionRegistros::Windows1252);
}

TEST_F(LectorRegistrosPrueba, TheSameRecordsInEveryEncodingStoreTheSameRows) {
  QStringList primeras;
  for (const Codificacion c : kCodificaciones) {
    SCOPED_TRACE(Nombre(c));
    bases_.EjecutarMod(QStringLiteral("DELETE FROM tOperadores"));
    const QString ruta = Escribir(Ruta("LR14.txt"), Registros(), c);
    EjecucionLineas ejecucion(ModoEjecucion::Importar, estado_, carpeta_.path(),
                              QStringLiteral("12345678Z"));
    EXPECT_EQ(ejecucion.Ejecutar(ruta), FinEjecucion::Completa);
    EXPECT_EQ(ejecucion.recuento(), (Recuento{.lineas = 2, .registros = 2, .correctos = 2}));
    const QStringList filas = Filas();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_TRUE(filas[0].contains(QStringLiteral("MUÑOZ"))) << filas[0].toStdString();
    // The first pass sets the reference; the size check before it guarantees that it is not empty,
    // so the later passes do compare.
    if (primeras.isEmpty())
      primeras = filas;
    else
      EXPECT_EQ(filas, primeras);
  }
}

TEST_F(LectorRegistrosPrueba, AUtf8FileValidatesAsItsWindows1252Twin) {
  for (const Codificacion c : kCodificaciones) {
    SCOPED_TRACE(Nombre(c));
    const QString ruta = Escribir(Ruta("LR14.txt"), Registros(), c);
    EXPECT_EQ(ContarLineas(ruta, true), 3) << "the byte-order mark is no part of the record";
    EjecucionLineas ejecucion(ModoEjecucion::Validar, estado_, carpeta_.path(),
                              QStringLiteral("12345678Z"));
    EXPECT_EQ(ejecucion.Ejecutar(ruta), FinEjecucion::Completa);
    // Three here against two in the import above, because validation counts the declarant's line.
    EXPECT_EQ(ejecucion.recuento(), (Recuento{.lineas = 3, .registros = 3, .correctos = 3}));
  }
}

TEST_F(LectorRegistrosPrueba, AUtf8StateLayoutFileIsCutByCharactersIntoWindows1252) {
  const QStringList registros = Registros();
  // Three records of 500 characters run together. In UTF-8 the second is four bytes longer, so
  // cutting at every 500 bytes would start the third record four bytes early, inside the second.
  const QString enUnaLinea = registros.join(QString());
  for (const Codificacion c : kCodificaciones) {
    SCOPED_TRACE(Nombre(c));
    const QString ruta = Escribir(Ruta("estatal.txt"), {enUnaLinea}, c);
    const QString preparada = PrepararFicheroImportacion(ruta, estado_, carpeta_.path());
    EXPECT_TRUE(estado_.Estatal);
    QByteArray esperado;
    for (const QString& r : registros) esperado += AWindows1252(r) + "\r\n";
    EXPECT_EQ(Prueba::LeerBytes(preparada), esperado);
  }
}

TEST_F(LectorRegistrosPrueba, StampedCopiesOfAUtf8FileAreWindows1252AsOfItsTwin) {
  QByteArray primera;
  for (const Codificacion c : kCodificaciones) {
    SCOPED_TRACE(Nombre(c));
    const QString ruta = Escribir(Ruta("LR14.txt"), Registros(), c);
    CopiarFicheroConSelloParaDVD(ruta, false, Ruta("dvd.txt"), carpeta_.path());
    const QByteArray copia = Prueba::LeerBytes(Ruta("dvd.txt"));
    EXPECT_FALSE(copia.startsWith(kMarcaUtf8));
    EXPECT_TRUE(copia.contains("MU\xD1OZ")) << "Ñ as its Windows-1252 byte";
    if (primera.isEmpty())
      primera = copia;
    else
      EXPECT_EQ(copia, primera);
  }
}

using Prueba::EscribirBytes;

TEST_F(LectorRegistrosPrueba, AMarkedUtf8FileIsUtf8AndABadByteSpoilsOnlyItsCharacter) {
  const QString ruta = EscribirBytes(Ruta("LR14.txt"), Prueba::Utf8ConByteMalo());
  EXPECT_EQ(CodificacionFichero(ruta), CodificacionRegistros::Utf8);
  LectorRegistros lector(ruta);
  QStringList lineas;
  while (!lector.Fin()) lineas << lector.Linea();
  ASSERT_EQ(lineas.size(), 21);
  // The declarant announces 20 declared records at position 138, which with its own line makes the
  // 21 lines read.
  EXPECT_EQ(lineas[0], QString(Prueba::Declarante().En(138, "000000020")));
  for (int i = 0; i < lineas.size(); ++i) {
    EXPECT_EQ(lineas[i].size(), 500) << i;
    // Just index 15, the sixteenth line, carries the replacement character, and it keeps its 500
    // characters: the bad byte takes one place and the columns after it do not move.
    EXPECT_EQ(lineas[i].contains(QChar(QChar::ReplacementCharacter)), i == 15) << i;
  }
  EXPECT_TRUE(lineas[15].startsWith(QString(Prueba::Emitida()).left(35) + "MUÑOZ Á\uFFFDVAREZ"));
  // Its first line is a record, not the start of the state layout.
  EXPECT_EQ(PrepararFicheroImportacion(ruta, estado_, carpeta_.path()), ruta);
  EXPECT_FALSE(estado_.Estatal);
}

TEST_F(LectorRegistrosPrueba, ABadByteFaultsItsLineAloneInEitherRun) {
  const QString ruta = EscribirBytes(Ruta("LR14.txt"), Prueba::Utf8ConByteMalo());
  const QByteArray fallo = Prueba::FalloByteMalo();
  EjecucionLineas importacion(ModoEjecucion::Importar, estado_, carpeta_.path(),
                              QStringLiteral("12345678Z"));
  EXPECT_EQ(importacion.Ejecutar(ruta), FinEjecucion::Completa);
  EXPECT_EQ(importacion.recuento(),
            (Recuento{.lineas = 20, .registros = 20, .correctos = 19, .erroneos = 1}));
  EXPECT_EQ(Guardados(), 19);
  EXPECT_EQ(Errores(), fallo);
  const QStringList filas = Filas();
  ASSERT_FALSE(filas.isEmpty());
  EXPECT_TRUE(filas.constFirst().contains(QStringLiteral("MUÑOZ")));

  // A second run on the same estado_ and folder. Its error file must equal the import's, so the
  // faulty line is numbered alike in both, although validation counts the declarant too: 21 lines
  // instead of 20.
  EjecucionLineas validacion(ModoEjecucion::Validar, estado_, carpeta_.path(),
                             QStringLiteral("12345678Z"));
  EXPECT_EQ(validacion.Ejecutar(ruta), FinEjecucion::Completa);
  EXPECT_EQ(validacion.recuento(),
            (Recuento{.lineas = 21, .registros = 21, .correctos = 20, .erroneos = 1}));
  EXPECT_EQ(Errores(), fallo);
}

TEST_F(LectorRegistrosPrueba, LinesAcrossBlocksAndALongFirstLineReadWhole) {
  // More than the blocks the file is read in, every line end kind, a first
  // line of 3,000 records run together and a last line without line end.
  QByteArray bytes;
  QList<QByteArray> esperadas;
  const QByteArray larga = QByteArray(500, 'A').repeated(3000);
  bytes += larga + "\n";
  esperadas << larga;
  for (int i = 0; i < 6000; ++i) {
    // Pads the number to 500 on the left, with '2' when i divides by 3 and with blanks otherwise:
    // i = 4 gives 499 blanks and a 4, and ends in LF because i is even.
    const QByteArray linea = QByteArray::number(i).rightJustified(500, i % 3 ? ' ' : '2');
    bytes += linea + (i % 2 ? "\r\n" : "\n");
    esperadas << linea;
  }
  // The line before has already ended, so this line end closes an empty line, and what follows is
  // read as a last line though nothing ends it.
  bytes += "\r\n2 ultima";
  esperadas << ""
            << "2 ultima";
  LectorRegistros lector(EscribirBytes(Ruta("LR14.txt"), bytes));
  QList<QByteArray> leidas;
  while (!lector.Fin()) leidas << lector.BytesLinea();
  EXPECT_EQ(leidas, esperadas);
}

TEST_F(LectorRegistrosPrueba, AFileThatIsNotTextIsRefusedBeforeAnythingIsWritten) {
  // A disk image chosen by mistake: NUL bytes, with no line end.
  const QString ruta = EscribirBytes(Ruta("imagen.img"), Prueba::BytesNulos());
  const QString mensaje = MensajeFicheroNoTexto(ruta);
  EXPECT_TRUE(mensaje.contains(QDir::toNativeSeparators(ruta))) << mensaje.toStdString();
  // Runs a step that has to throw the not-text fault with this very message. ADD_FAILURE notes a
  // missing throw and lets the test go on to the other steps.
  const auto refusa = [&](const std::function<void()>& paso) {
    try {
      paso();
      ADD_FAILURE() << "not refused";
    } catch (const Kendrum::Fallo& f) {
      EXPECT_EQ(f.Descripcion(), mensaje);
    }
  };
  refusa([&] { PrepararFicheroImportacion(ruta, estado_, carpeta_.path()); });
  for (const ModoEjecucion modo : {ModoEjecucion::Importar, ModoEjecucion::Validar}) {
    EjecucionLineas ejecucion(modo, estado_, carpeta_.path(), QStringLiteral("12345678Z"));
    refusa([&] { ejecucion.Ejecutar(ruta); });
  }
  // The image is still the sole file: neither a prepared copy nor an error file was created by the
  // three refusals.
  EXPECT_EQ(QDir(carpeta_.path()).entryList(QDir::Files), QStringList{"imagen.img"});
  EXPECT_EQ(Guardados(), 0);
}

TEST(FicheroTexto, IsJudgedByTheFilesBeginningAlone) {
  QTemporaryDir carpeta;
  const QByteArray registro = QByteArray("2718") + QByteArray(496, ' ');
  // Rows of a description, the file's bytes and the verdict. The 40 records without line end and
  // the 20,000 'A' bytes are equally long, 40 x 500, so length is not what separates them. The
  // UTF-16 bytes are given with their length, 8, because a constructor without it would stop at
  // the first NUL. In the last row 200 x 501 = 100,200 bytes come before the NULs, beyond what is
  // looked at.
  const struct {
    const char* que;
    QByteArray bytes;
    bool texto;
  } casos[] = {
      {"records", (registro + "\r\n").repeated(40), true},
      {"NUL bytes", QByteArray(100'000, '\0'), false},
      {"one NUL among records", (registro + "\r\n").repeated(3) + '\0' + registro, false},
      {"a mark and NUL bytes", kMarcaUtf8 + QByteArray(10, '\0'), false},
      {"UTF-16",
       QByteArray("1\x00"
                  "7\x00"
                  "1\x00"
                  "8\x00",
                  8),
       false},
      {"no line end, no record", QByteArray(20'000, 'A'), false},
      {"no line end, blanks", QByteArray(20'000, ' '), false},
      {"the state layout", registro.repeated(40), true},
      {"the state layout with a mark", kMarcaUtf8 + registro.repeated(40), true},
      {"a short line without end", QByteArray(1000, 'A'), true},
      {"an empty file", QByteArray(), true},
      {"NUL bytes after the first block", (registro + "\n").repeated(200) + QByteArray(10, '\0'),
       true},
  };
  int n = 0;
  for (const auto& c : casos) {
    const QString ruta = carpeta.filePath(QStringLiteral("f%1.txt").arg(++n));
    EscribirBytes(ruta, c.bytes);
    EXPECT_EQ(FicheroTexto(ruta), c.texto) << c.que;
  }
  // A missing file passes as text, so this check does not report it as a file of the wrong kind.
  EXPECT_TRUE(FicheroTexto(carpeta.filePath(QStringLiteral("no-existe.txt"))));
}

TEST(FicheroVacio, NothingButBlanksLineEndsAndAByteOrderMarkIsEmpty) {
  QTemporaryDir carpeta;
  // The mark and the digits 1718 are separate literals because \xBF1718 would be read as one long
  // hexadecimal escape.
  const struct {
    QByteArray bytes;
    bool vacio;
  } casos[] = {
      {"", true},
      {"\r\n\r\n", true},
      {"\xEF\xBB\xBF", true},
      {"   \n\t\n", true},
      {"1", false},
      {"\xEF\xBB\xBF"
       "1718",
       false},
      {"\n\n2", false},
  };
  int n = 0;
  for (const auto& c : casos) {
    const QString ruta = carpeta.filePath(QStringLiteral("f%1.txt").arg(++n));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    // Closed by hand since f is still in scope: FicheroVacio opens the path anew and must find the
    // bytes written.
    f.close();
    EXPECT_EQ(FicheroVacio(ruta), c.vacio) << c.bytes.toHex().toStdString();
  }
  // Missing is not the same as empty, so the caller is not told that a file is blank when there is
  // none.
  EXPECT_FALSE(FicheroVacio(carpeta.filePath(QStringLiteral("no-existe.txt"))));
}

}  // namespace
