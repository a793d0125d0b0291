/*
 * Checks the stamped copy for DVD: when it is offered, what it changes in the text, how it reports
 * progress and which destinations it refuses. Each test writes its source into a temporary folder,
 * which also serves as the program folder handed to the copy, and then compares the bytes of the
 * result. Failures are expected as Kendrum::Fallo, with the source untouched and no partial file
 * left.
 */
#include "program/output/CopiasConSello.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/PrepararFicheroImportacion.h"
#include "tests/program/output/ArchivosPrueba.h"
#include "tests/support/LineasPrueba.h"

namespace {

class CopiaDVD : public ::testing::Test {
 protected:
  QString Ruta(const char* nombre) const { return carpeta_.filePath(QString::fromUtf8(nombre)); }
  QTemporaryDir carpeta_;
};

// The declarant and 23996 invoices make 23997 lines, one too few; the invoice added next reaches
// 23998. The second file has bare \n ends, which must count as lines too.
TEST_F(CopiaDVD, IsOfferedFromTheFile23998LinesLong) {
  QStringList lineas{Prueba::Declarante()};
  for (int i = 1; i < 23997; ++i) lineas << Prueba::Emitida();
  EXPECT_FALSE(OfrecerCopiaDVD(ContarLineas(Prueba::EscribirArchivo(Ruta("a.txt"), lineas))));
  lineas << Prueba::Emitida();
  EXPECT_TRUE(OfrecerCopiaDVD(ContarLineas(Prueba::EscribirArchivo(Ruta("b.txt"), lineas, "\n"))));
}

// The 999 placed at position 498 must be gone from the copy, overwritten by the stamp. The
// characters ~ and { become spaces, the EL at 76 stays, and the \n ends become \r\n.
TEST_F(CopiaDVD, StampsTheDeclarantAndCleansEveryLine) {
  const QString declarado = Prueba::Emitida().En(76, "EL").En(36, "A~B{C");
  const QString fuente = Prueba::EscribirArchivo(Ruta("LR14.txt"),
                                                 {Prueba::Declarante().En(498, "999"), declarado},
                                                 "\n");
  std::vector<int32_t> avances;
  int32_t total = -1;
  CopiarFicheroConSelloParaDVD(fuente, Ruta("dvd.txt"), carpeta_.path(),
                               {[&](int32_t n) { total = n; },
                                [&](int32_t n) { avances.push_back(n); }});

  const QByteArray esperado = QString(Prueba::Declarante()).toLatin1() + "\r\n" +
                              QString(Prueba::Emitida().En(76, "EL").En(36, "A B C")).toLatin1() +
                              "\r\n";
  EXPECT_EQ(Prueba::LeerBytes(Ruta("dvd.txt")), esperado);
  // The total counts the declarant as well as the invoice.
  EXPECT_EQ(total, 2);
  EXPECT_EQ(avances, (std::vector<int32_t>{100, 2}));
}

TEST_F(CopiaDVD, AShortDeclarantKeepsItsLengthBeforeTheStamp) {
  // The line has 10 characters, so the stamp follows directly after them instead of being padded
  // out to position 498.
  const QString fuente = Prueba::EscribirArchivo(Ruta("LR14.txt"), {"1718 CORTO"});
  CopiarFicheroConSelloParaDVD(fuente, Ruta("dvd.txt"), carpeta_.path());
  EXPECT_EQ(Prueba::LeerBytes(Ruta("dvd.txt")), "1718 CORTO718\r\n");
}

TEST_F(CopiaDVD, AdvancesEveryHundredLines) {
  QStringList lineas{Prueba::Declarante()};
  for (int i = 0; i < 250; ++i) lineas << Prueba::Emitida();
  std::vector<int32_t> avances;
  CopiarFicheroConSelloParaDVD(Prueba::EscribirArchivo(Ruta("LR14.txt"), lineas), Ruta("dvd.txt"),
                               carpeta_.path(), {{}, [&](int32_t n) { avances.push_back(n); }});
  // One call with 100 comes for each hundred lines begun, three for 251 lines, and a last call
  // gives the full count. The two-line copy above therefore reports 100 and then 2.
  EXPECT_EQ(avances, (std::vector<int32_t>{100, 100, 100, 251}));
  EXPECT_EQ(Prueba::LeerBytes(Ruta("dvd.txt")).count("\r\n"), 251);
}

TEST_F(CopiaDVD, AConvertedFileIsCopiedFromTmp) {
  EXPECT_EQ(FuenteCopias(Ruta("elegido.txt"), true, carpeta_.path()), Ruta("tmp.txt"));
  EXPECT_EQ(FuenteCopias(Ruta("elegido.txt"), false, carpeta_.path()), Ruta("elegido.txt"));
}

TEST_F(CopiaDVD, ACopyOntoItsOwnSourceOrTmpIsRefusedAndTheSourceStays) {
  const QString fuente = Prueba::EscribirArchivo(Ruta("LR14.txt"), {Prueba::Declarante()});
  const QByteArray antes = Prueba::LeerBytes(fuente);
  QDir(carpeta_.path()).mkdir("sub");
  // The second path names the source by a detour, so comparing the strings alone would let it
  // through; sub must exist for that path to resolve. The third is the file that converted sources
  // are copied from.
  for (const QString& destino :
       {fuente, Ruta("sub/../LR14.txt"), Ruta("tmp.txt")}) {
    SCOPED_TRACE(destino.toStdString());
    EXPECT_FALSE(DestinoAdmitido(destino, fuente, carpeta_.path()));
    EXPECT_THROW(CopiarFicheroConSelloParaDVD(fuente, destino, carpeta_.path()), Kendrum::Fallo);
  }
  EXPECT_EQ(Prueba::LeerBytes(fuente), antes);
  EXPECT_FALSE(QFile::exists(Ruta("tmp.txt")));
  EXPECT_TRUE(DestinoAdmitido(Ruta("otro.txt"), fuente, carpeta_.path()));
}

TEST_F(CopiaDVD, AFailedCopyLeavesNoFile) {
  const QString fuente = Prueba::EscribirArchivo(Ruta("LR14.txt"), {Prueba::Declarante()});
  // First the destination folder is missing, then the source. The second case must fail without
  // leaving an empty dvd.txt behind.
  EXPECT_THROW(CopiarFicheroConSelloParaDVD(fuente, Ruta("falta/dvd.txt"), carpeta_.path()),
               Kendrum::Fallo);
  EXPECT_THROW(CopiarFicheroConSelloParaDVD(Ruta("falta.txt"), Ruta("dvd.txt"), carpeta_.path()),
               Kendrum::Fallo);
  EXPECT_EQ(QDir(carpeta_.path()).entryList(QDir::Files), QStringList{"LR14.txt"});
}

}  // namespace
