/*
 * Checks the two stamped copies of a record file: the single one for DVD and the telematic one,
 * split into parts of at most 7999 records. Both put 718 at the end of the declarant line and take
 * a converted file's lines from tmp.txt. The telematic copy also rewrites each part's header from
 * totals that must be gathered beforehand. Most cases write a source into a temporary folder, copy
 * it and compare bytes; the others expect a fault and a folder left as it was.
 */
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/CopiasConSello.h"
#include "program/output/ejecucion/PrepararFicheroImportacion.h"
#include "program/output/ejecucion/TotalesCalculados.h"
#include "tests/support/LineasPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"

namespace {

// One temporary folder per test serves as the place of the source, of the copy and of tmp.txt, so
// a listing of it shows whatever a failed copy left behind.
class CopiaDVD : public ::testing::Test {
 protected:
  QString Ruta(const char* nombre) const { return carpeta_.filePath(QString::fromUtf8(nombre)); }
  QTemporaryDir carpeta_;
};

TEST_F(CopiaDVD, IsOfferedFromTheFile23998LinesLong) {
  QStringList lineas{Prueba::Declarante()};
  // The declarant and 23996 records make 23997 lines, one short of the limit; the record added
  // below reaches it.
  for (int i = 1; i < 23997; ++i) lineas << Prueba::Emitida();
  EXPECT_FALSE(OfrecerCopiaDVD(ContarLineas(Prueba::EscribirArchivo(Ruta("a.txt"), lineas))));
  lineas << Prueba::Emitida();
  // This file ends its lines with LF alone, so the count cannot depend on CR LF.
  EXPECT_TRUE(OfrecerCopiaDVD(ContarLineas(Prueba::EscribirArchivo(Ruta("b.txt"), lineas, "\n"))));
}

TEST_F(CopiaDVD, StampsTheDeclarantAndCleansEveryLine) {
  // The key "EL" has to come through the DVD copy unchanged, while "~" and "{" each become one
  // blank, which keeps the later fields in place.
  const QString declarado = Prueba::Emitida().En(76, "EL").En(36, "A~B{C");
  // The 999 in the last three places, 498 to 500, must give way to the stamp, and the LF ends must
  // come out as CR LF.
  const QString fuente = Prueba::EscribirArchivo(
      Ruta("LR14.txt"), {Prueba::Declarante().En(498, "999"), declarado}, "\n");
  std::vector<int32_t> avances;
  int32_t total = -1;
  CopiarFicheroConSelloParaDVD(
      fuente, false, Ruta("dvd.txt"), carpeta_.path(),
      {[&](int32_t n) { total = n; }, [&](int32_t n) { avances.push_back(n); }});

  const QByteArray esperado = QString(Prueba::Declarante()).toLatin1() + "\r\n" +
                              QString(Prueba::Emitida().En(76, "EL").En(36, "A B C")).toLatin1() +
                              "\r\n";
  EXPECT_EQ(Prueba::LeerBytes(Ruta("dvd.txt")), esperado);
  EXPECT_EQ(total, 2);
  // A step of 100 is reported for each hundred lines begun, and the number of lines closes the
  // list: two lines give 100 and then 2.
  EXPECT_EQ(avances, (std::vector<int32_t>{100, 2}));
}

TEST_F(CopiaDVD, AShortDeclarantKeepsItsLengthBeforeTheStamp) {
  const QString fuente = Prueba::EscribirArchivo(Ruta("LR14.txt"), {"1718 CORTO"});
  CopiarFicheroConSelloParaDVD(fuente, false, Ruta("dvd.txt"), carpeta_.path());
  // The stamp follows the last character without padding to 500: ten characters become thirteen.
  EXPECT_EQ(Prueba::LeerBytes(Ruta("dvd.txt")), "1718 CORTO718\r\n");
}

TEST_F(CopiaDVD, AdvancesEveryHundredLines) {
  QStringList lineas{Prueba::Declarante()};
  for (int i = 0; i < 250; ++i) lineas << Prueba::Emitida();
  std::vector<int32_t> avances;
  CopiarFicheroConSelloParaDVD(Prueba::EscribirArchivo(Ruta("LR14.txt"), lineas), false,
                               Ruta("dvd.txt"), carpeta_.path(),
                               {{}, [&](int32_t n) { avances.push_back(n); }});
  // 251 lines begin three hundreds, hence three steps of 100 before the closing 251.
  EXPECT_EQ(avances, (std::vector<int32_t>{100, 100, 100, 251}));
  EXPECT_EQ(Prueba::LeerBytes(Ruta("dvd.txt")).count("\r\n"), 251);
}

TEST_F(CopiaDVD, AConvertedFileIsCopiedFromTmpAndNeverOntoTheChosenFile) {
  EXPECT_EQ(FuenteCopias(Ruta("elegido.txt"), true, carpeta_.path()), Ruta("tmp.txt"));
  EXPECT_EQ(FuenteCopias(Ruta("elegido.txt"), false, carpeta_.path()), Ruta("elegido.txt"));
  const QString elegido = Prueba::EscribirArchivo(Ruta("elegido.txt"), {"estatal"});
  Prueba::EscribirArchivo(Ruta("tmp.txt"), {"1718 CONVERTIDO"});
  CopiarFicheroConSelloParaDVD(elegido, true, Ruta("dvd.txt"), carpeta_.path());
  EXPECT_EQ(Prueba::LeerBytes(Ruta("dvd.txt")), "1718 CONVERTIDO718\r\n");
  // The lines would come from tmp.txt, but the user's chosen file is still refused as the
  // destination.
  EXPECT_THROW(CopiarFicheroConSelloParaDVD(elegido, true, elegido, carpeta_.path()),
               Kendrum::Fallo);
  EXPECT_EQ(Prueba::LeerBytes(elegido), "estatal\r\n");
}

TEST_F(CopiaDVD, ACopyOntoItsOwnSourceOrTmpIsRefusedAndTheSourceStays) {
  const QString fuente = Prueba::EscribirArchivo(Ruta("LR14.txt"), {Prueba::Declarante()});
  const QByteArray antes = Prueba::LeerBytes(fuente);
  QDir(carpeta_.path()).mkdir("sub");
  // The second path reaches the source through a sub-folder, so comparing the paths as text would
  // miss it. The third is refused even though this file was not converted.
  for (const QString& destino : {fuente, Ruta("sub/../LR14.txt"), Ruta("tmp.txt")}) {
    SCOPED_TRACE(destino.toStdString());
    EXPECT_FALSE(DestinoAdmitido(destino, fuente, carpeta_.path()));
    EXPECT_THROW(CopiarFicheroConSelloParaDVD(fuente, false, destino, carpeta_.path()),
                 Kendrum::Fallo);
  }
  EXPECT_EQ(Prueba::LeerBytes(fuente), antes);
  // The refusal comes before the destination is opened, or an empty tmp.txt would remain.
  EXPECT_FALSE(QFile::exists(Ruta("tmp.txt")));
  EXPECT_TRUE(DestinoAdmitido(Ruta("otro.txt"), fuente, carpeta_.path()));
}

TEST_F(CopiaDVD, AFailedCopyLeavesNoFile) {
  const QString fuente = Prueba::EscribirArchivo(Ruta("LR14.txt"), {Prueba::Declarante()});
  // Here the destination's folder is missing; in the next call it is the source, and dvd.txt must
  // not be left behind.
  EXPECT_THROW(CopiarFicheroConSelloParaDVD(fuente, false, Ruta("falta/dvd.txt"), carpeta_.path()),
               Kendrum::Fallo);
  EXPECT_THROW(
      CopiarFicheroConSelloParaDVD(Ruta("falta.txt"), false, Ruta("dvd.txt"), carpeta_.path()),
      Kendrum::Fallo);
  EXPECT_EQ(QDir(carpeta_.path()).entryList(QDir::Files), QStringList{"LR14.txt"});
}

}  // namespace

namespace {

using T = TotalesCalculados;

// The part headers are filled from totales_, so a test calls Totales for each part before Copiar.
class CopiaTelematica : public CopiaDVD {
 protected:
  // Part k of "envio.txt" is "envio_k.txt": the copy takes the names it is
  // given.
  QString Parte(int16_t k) const { return Ruta("envio_") + QString::number(k) + ".txt"; }
  void Copiar(const QString& fuente) {
    CopiarFicheroConSelloParaTEL(
        fuente, false, [&](int16_t k) { return Parte(k); }, totales_, carpeta_.path());
  }
  // Counts and sums of part `parte` as a validation gathers them.
  void Totales(int parte, int registros, double bases) {
    totales_.Poner(parte, T::Registros, T::Calculado, registros);
    totales_.Poner(parte, T::Bases, T::Calculado, bases);
    // The sums enter the header as whole digits, unscaled: 7999 records at 121000 give 967879000.
    totales_.Poner(parte, T::Cuotas, T::Calculado, registros * 21000.0);
    totales_.Poner(parte, T::Facturas, T::Calculado, registros * 121000.0);
  }
  QStringList Lineas(int16_t k) const {
    // The CR LF after the last line would otherwise add an empty element to the count of lines.
    return QString::fromLatin1(Prueba::LeerBytes(Parte(k))).split("\r\n", Qt::SkipEmptyParts);
  }

  T totales_;
};

// The declarant of return 718 2014 01 0001 declaring `registros` records.
Prueba::Linea Declarante(int registros) {
  // The count fills nine places from 138 with leading zeros: 7999 becomes 000007999.
  return Prueba::Declarante().En(138, QStringLiteral("%1").arg(registros, 9, 10, QChar(u'0')));
}

TEST_F(CopiaTelematica, AFileOf7999RecordsIsOnePartThatKeepsItsReturn) {
  QStringList lineas{Declarante(7999)};
  for (int i = 0; i < 7999; ++i) lineas << Prueba::Emitida();
  Totales(1, 7999, 7999 * 100000.0);
  Copiar(Prueba::EscribirArchivo(Ruta("LR14.txt"), lineas));

  EXPECT_FALSE(QFile::exists(Parte(2)));
  const QStringList parte = Lineas(1);
  ASSERT_EQ(parte.size(), 8000);
  const QString d = parte[0];
  EXPECT_EQ(d.size(), 500);
  EXPECT_EQ(d.mid(0, 118), QString(Prueba::Declarante()).mid(0, 118));
  // Places 119 and 120 hold the part number; with a single part, the 17 places after it stay as
  // they were.
  EXPECT_EQ(d.mid(118, 2), "01");
  EXPECT_EQ(d.mid(120, 17), QString(Prueba::Declarante()).mid(120, 17));
  EXPECT_EQ(d.mid(137, 9), "000007999");
  // An amount is a sign place and 17 digits, the sign being blank unless the sum is negative.
  EXPECT_EQ(d.mid(146, 18), " 00000000799900000");
  EXPECT_EQ(d.mid(182, 18), " 00000000967879000");
  EXPECT_EQ(d.mid(200), QString(Prueba::Declarante()).mid(200));
  EXPECT_EQ(parte[7999], QString(Prueba::Emitida()));
}

TEST_F(CopiaTelematica, Record8000MakesASecondComplementaryPart) {
  // The return's own sequence "03" in the first two digits of its number.
  QStringList lineas{Declarante(8000).En(117, "0300")};
  for (int i = 0; i < 7999; ++i) lineas << Prueba::Emitida();
  // The 8000th record opens part 2. Its key "EL" comes out as "GR" in the telematic copy, unlike
  // the DVD one.
  lineas << Prueba::Emitida().En(76, "EL").En(122, "N0000000012345");
  Totales(1, 7999, 7999 * 100000.0);
  Totales(2, 1, -12345);
  Copiar(Prueba::EscribirArchivo(Ruta("LR14.txt"), lineas));

  ASSERT_EQ(Lineas(1).size(), 8000);
  const QStringList segunda = Lineas(2);
  ASSERT_EQ(segunda.size(), 2);
  const QString d = segunda[0];
  // The sequence 03 stays and the part number becomes 02.
  EXPECT_EQ(d.mid(116, 4), "0302");
  // The second part is marked C and refers to the first, whose number ends in 0301.
  EXPECT_EQ(d.mid(120, 17), "C 718201401000301");
  EXPECT_EQ(d.mid(137, 9), "000000001");
  // The negative sum -12345 is written as N and its digits without a minus; the next amount keeps
  // its own blank sign.
  EXPECT_EQ(d.mid(146, 18), "N00000000000012345");
  EXPECT_EQ(d.mid(164, 18), " 00000000000021000");
  EXPECT_EQ(d.right(3), "718");
  EXPECT_EQ(segunda[1], QString(Prueba::Emitida().En(76, "GR").En(122, "N0000000012345")));
}

TEST_F(CopiaTelematica, APartNamedAfterTheSourceIsRefusedAndNothingIsWritten) {
  // The source bears the very name that Parte gives to part 1.
  const QString fuente =
      Prueba::EscribirArchivo(Ruta("envio_1.txt"), {Declarante(1), Prueba::Emitida()});
  const QByteArray antes = Prueba::LeerBytes(fuente);
  EXPECT_THROW(Copiar(fuente), Kendrum::Fallo);
  EXPECT_EQ(Prueba::LeerBytes(fuente), antes);
  EXPECT_EQ(QDir(carpeta_.path()).entryList(QDir::Files), QStringList{"envio_1.txt"});
}

TEST_F(CopiaTelematica, APartBeyondTheTwentiethIsAFault) {
  // Part 20 is still accepted, and its count is zero because no totals were set for it.
  EXPECT_EQ(RehacerCabeceraParte(Declarante(1), 20, totales_).mid(137, 9), "000000000");
  EXPECT_THROW(RehacerCabeceraParte(Declarante(1), 21, totales_), Kendrum::Fallo);
}

}  // namespace
