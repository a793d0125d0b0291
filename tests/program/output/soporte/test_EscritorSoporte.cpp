/*
 * Writes whole submission files from a test store into the test's folder and reads them back line
 * by line, for both the telematic writer, which may split a return into several files, and the
 * single-file writer. A file is one declarant record followed by one line per declared record, and
 * the expectations pick fields out of those lines by position. Failures are provoked through the
 * store, the file system or the return's own data, and the folder is then checked for what
 * remains. The PlanEnvio tests need neither store nor files: they check the names and marks given
 * to each part from the record count.
 */
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <utility>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/soporte/CamposSoporte.h"
#include "program/shell/seleccion/NombresFichero.h"
#include "tests/program/output/EscritorPrueba.h"

namespace {

// Positions count from 1, as in the record layout, while mid counts from 0. A line that ends early
// gives fewer bytes, so a comparison with a full field fails.
QByteArray Campo(const QByteArray& linea, int posicion, int longitud) {
  return linea.mid(posicion - 1, longitud);
}

// A total as the declarant record writes a positive sum.
QByteArray Total(const QString& suma) { return " " + suma.toLatin1().rightJustified(17, '0'); }

// Fixture for the writer tests. The return, the store and the folder come from EscritorPrueba;
// this class adds the check that one split return is complete and consistent across its parts.
class EscritorSoporte : public EscritorPrueba {
 protected:
  // Writes the telematic files of a return of `registros` records, agreeing
  // to a split, and checks each part: its name, count, number, marks, totals.
  void ComprobarPartes(int registros, int ficherosEsperados) {
    const DeclaracionEnvio d = Declaracion(registros);
    const QString ruta = Ruta("LR15_01.txt");
    // Stays 0 unless the writer asks about a split, which is how a single file is told from a
    // split one below.
    int32_t anunciados = 0;
    QStringList empezados;
    int64_t pasos = 0;
    // The lambdas hold references to the locals above, so the tracking object must not outlive
    // this call.
    const SeguimientoEscritura seguimiento{
        .alEmpezarFichero = [&](const QString& r) { empezados << r; },
        .alAvanzar = [&](int32_t n) { pasos += n; }};
    ASSERT_TRUE(GrabarDeclaracionesParaEnvioFicheroTelematico(
        Envio(), d, ruta,
        [&](int32_t n) {
          anunciados = n;
          return true;
        },
        seguimiento));

    // The question is put with the number of files, and only when there is more than one.
    EXPECT_EQ(anunciados, ficherosEsperados > 1 ? ficherosEsperados : 0);
    EXPECT_EQ(empezados.size(), ficherosEsperados);
    // Progress adds up to the number of lines written, declarant records included: 8000 records in
    // two parts make 8002.
    EXPECT_EQ(pasos, registros + ficherosEsperados);
    EXPECT_EQ(Ficheros().size(), ficherosEsperados) << Ficheros().join(u' ').toStdString();
    for (int k = 1; k <= ficherosEsperados; ++k) {
      // A single file keeps the requested name; a split one has a number in every name, the first
      // part included. Here k starts at 1, while the numbers in the names start at 00.
      const QString parte = ficherosEsperados == 1 ? ruta : NombreFicheroNumerado(ruta, k);
      const std::string at = "part " + std::to_string(k);
      const std::vector<QByteArray> lineas = Lineas(parte);
      const int desde = (k - 1) * kRegistrosPorFichero;
      // Each part but the last is full. With 15999 records the third part starts at row 15998 and
      // holds one.
      const int filas = std::min(registros - desde, static_cast<int>(kRegistrosPorFichero));
      // Must stop here on a mismatch, because lineas[0] and lineas[1] are read below. The extra
      // line is the declarant record.
      ASSERT_EQ(static_cast<int>(lineas.size()), filas + 1) << at;
      EXPECT_EQ(empezados.value(k - 1), parte) << at;
      const QByteArray& cabecera = lineas[0];
      EXPECT_EQ(Campo(cabecera, 1, 4), "1718") << at;
      EXPECT_EQ(Campo(cabecera, 58, 1), "T") << at;
      // The last four digits are the return's sequence times 100 plus the part: 0101 for the first
      // part, 0102 for the second.
      EXPECT_EQ(Campo(cabecera, 108, 13),
                QByteArray("718201501") + QByteArray::number(100 + k).rightJustified(4, '0'))
          << at;
      EXPECT_EQ(Campo(cabecera, 121, 1), k == 1 ? " " : "C") << at;
      EXPECT_EQ(Campo(cabecera, 122, 1), " ") << at;
      // Later parts are marked C and name the return itself, sequence 0001, as the one they
      // complete. The first part names none and carries zeros.
      EXPECT_EQ(Campo(cabecera, 123, 13), k == 1 ? "0000000000000" : "7182015010001") << at;
      EXPECT_EQ(Campo(cabecera, 138, 9), QByteArray::number(filas).rightJustified(9, '0')) << at;
      // The totals cover the rows of this part alone, not of the whole return, so the sum is taken
      // from row desde over filas rows.
      EXPECT_EQ(Campo(cabecera, 147, 18), Total(Suma(d.CodDecla, "BIMP", desde, filas))) << at;
      EXPECT_EQ(Campo(cabecera, 165, 18), Total(Suma(d.CodDecla, "CUOTA", desde, filas))) << at;
      EXPECT_EQ(Campo(cabecera, 183, 18), Total(Suma(d.CodDecla, "IMPTF", desde, filas))) << at;
      EXPECT_EQ(Campo(cabecera, 498, 3), "718") << at;
      // The rows follow in key order: the names carry the row's number.
      EXPECT_EQ(Campo(lineas[1], 36, 40).trimmed(),
                "NOMBRE DEL DECLARADO " + QByteArray::number(desde))
          << at;
      EXPECT_EQ(Campo(lineas.back(), 36, 40).trimmed(),
                "NOMBRE DEL DECLARADO " + QByteArray::number(desde + filas - 1))
          << at;
      // ASSERT rather than EXPECT, so one misplaced record does not print a message for thousands
      // of lines.
      for (size_t i = 1; i < lineas.size(); ++i)
        ASSERT_EQ(lineas[i][0], '2') << at << " line " << i;
    }
  }
};

// A file holds 7999 declared records at most. Zero records count as zero files here, although the
// writer still produces one file for an empty return.
TEST_F(EscritorSoporte, NumeroFicherosTelematicos) {
  EXPECT_EQ(NumeroFicherosTelematicos(0), 0);
  EXPECT_EQ(NumeroFicherosTelematicos(7999), 1);
  EXPECT_EQ(NumeroFicherosTelematicos(8000), 2);
  EXPECT_EQ(NumeroFicherosTelematicos(15998), 2);
  EXPECT_EQ(NumeroFicherosTelematicos(15999), 3);
}

TEST_F(EscritorSoporte, Of7999RecordsOneFileWithoutAsking) { ComprobarPartes(7999, 1); }
TEST_F(EscritorSoporte, Of8000RecordsTwoParts) { ComprobarPartes(8000, 2); }
TEST_F(EscritorSoporte, Of15999RecordsThreeParts) { ComprobarPartes(15999, 3); }

// Ten full parts take 79990 records and the eleventh takes the other 10. Its name ends in 10
// because numbering starts at 00, its sequence is 100 + 11, and it has 11 lines with the declarant
// record.
TEST_F(EscritorSoporte, Of80000RecordsElevenParts) {
  const DeclaracionEnvio d = Declaracion(80000);
  const QString ruta = Ruta("LR15_01.txt");
  ASSERT_TRUE(GrabarDeclaracionesParaEnvioFicheroTelematico(Envio(), d, ruta,
                                                            [](int32_t) { return true; }));
  EXPECT_EQ(Ficheros().size(), 11);
  const std::vector<QByteArray> ultima = Lineas(Ruta("LR15_01_10.txt"));
  ASSERT_EQ(ultima.size(), 11u);
  EXPECT_EQ(Campo(ultima[0], 117, 4), "0111");
  EXPECT_EQ(Campo(ultima[0], 138, 9), "000000010");
}

// 8000 is the lowest count that needs a second file, so the question is asked. A refusal comes
// back as false, not as a fault, and no first part is left behind.
TEST_F(EscritorSoporte, DecliningTheSplitWritesNothing) {
  const DeclaracionEnvio d = Declaracion(8000);
  EXPECT_FALSE(GrabarDeclaracionesParaEnvioFicheroTelematico(Envio(), d, Ruta("LR15_01.txt"),
                                                             [](int32_t) { return false; }));
  EXPECT_TRUE(Ficheros().isEmpty());
}

TEST_F(EscritorSoporte, AReturnWithoutRecordsWritesTheDeclarantRecordAlone) {
  // The return is created with one record and then emptied, so its own row in TDeclaraciones
  // remains. That row is what separates this case from a deleted return, which is a fault.
  const DeclaracionEnvio d = Declaracion(1);
  bases_.EjecutarMod(QStringLiteral("DELETE FROM tdpfe"));
  bases_.EjecutarMod(QStringLiteral("DELETE FROM tOperadores"));
  ASSERT_TRUE(GrabarDeclaracionesParaEnvioFicheroTelematico(Envio(), d, Ruta("LR15_01.txt"),
                                                            [](int32_t) { return true; }));
  const std::vector<QByteArray> lineas = Lineas(Ruta("LR15_01.txt"));
  ASSERT_EQ(lineas.size(), 1u);
  EXPECT_EQ(Campo(lineas[0], 138, 9), "000000000");
  EXPECT_EQ(Campo(lineas[0], 147, 18), " 00000000000000000");
}

TEST_F(EscritorSoporte, AReturnAnotherCopyDeletedWritesNoFileAndIsFault3167) {
  // Both writers must react alike, so they are wrapped in one signature and run through the same
  // steps.
  const std::pair<const char*, std::function<void(const DeclaracionEnvio&)>> escritores[] = {
      {"telematic",
       [this](const DeclaracionEnvio& d) {
         GrabarDeclaracionesParaEnvioFicheroTelematico(Envio(), d, Ruta("LR15_01.txt"),
                                                       [](int32_t) { return true; });
       }},
      {"CD", [this](const DeclaracionEnvio& d) {
         GrabarDeclaracionesParaEnvioFicheroUnico(Envio(), d, Ruta("LR15.txt"));
       }}};
  for (const auto& [nombre, escribir] : escritores) {
    SCOPED_TRACE(nombre);
    // A new return for each writer, since the deletions below remove the previous one.
    const DeclaracionEnvio d = Declaracion(1);
    for (const char* tabla : {"tdpfe", "tOperadores", "TDeclaraciones"})
      bases_.EjecutarMod(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
    try {
      escribir(d);
      // ADD_FAILURE does not leave the test, so the second writer is still tried when the first
      // raises nothing.
      ADD_FAILURE() << "no fault";
    } catch (const Kendrum::Fallo& f) {
      EXPECT_EQ(f.Numero(), Kendrum::FalloDeclaracionNoExiste) << f.what();
      EXPECT_EQ(f.Tabla(), QStringLiteral("TDeclaraciones"));
    }
    EXPECT_TRUE(Ficheros().isEmpty()) << Ficheros().join(u' ').toStdString();
  }
}

// This writer puts the return's sequence in the field as it is, 0003, without the factor of 100 of
// the telematic parts. The earlier return's number is built as 718, year 2015, period 01 and
// sequence 0002.
TEST_F(EscritorSoporte, TheCdFileCarriesTheReturnsOwnSequenceAndTotals) {
  DeclaracionEnvio d = Declaracion(20);
  d.SECDECI = 3;
  d.Sustitutiva = QStringLiteral("S");
  d.DeclAnterior = 2;
  DatosEnvio envio = Envio();
  // Mode 2 gives the letter C at position 58; the telematic parts above carry T there.
  envio.ModoPresentacion = 2;
  GrabarDeclaracionesParaEnvioFicheroUnico(envio, d, Ruta("LR15.txt"));
  const std::vector<QByteArray> lineas = Lineas(Ruta("LR15.txt"));
  ASSERT_EQ(lineas.size(), 21u);
  EXPECT_EQ(Campo(lineas[0], 58, 1), "C");
  EXPECT_EQ(Campo(lineas[0], 117, 4), "0003");
  EXPECT_EQ(Campo(lineas[0], 122, 1), "S");
  EXPECT_EQ(Campo(lineas[0], 123, 13), "7182015010002");
  EXPECT_EQ(
      Campo(lineas[0], 183, 18),
      Total(bases_.ConsultarMod(
          QStringLiteral("SELECT sum(IMPTF) FROM tOperadores WHERE CSCI = %1").arg(d.CodDecla))));
}

TEST_F(EscritorSoporte, WrittenInWindows1252) {
  const DeclaracionEnvio d = Declaracion(3);
  // Only the record with the lowest CSDO is renamed. Records follow in that order, so it is the
  // first line after the declarant record.
  bases_.EjecutarMod(
      QStringLiteral("UPDATE tOperadores SET NOMBRE = 'MUÑOZ € Ç' WHERE CSCI = %1 "
                     "AND CSDO = (SELECT min(CSDO) FROM tOperadores WHERE CSCI = %1)")
          .arg(d.CodDecla));
  GrabarDeclaracionesParaEnvioFicheroUnico(Envio(), d, Ruta("LR15.txt"));
  const std::vector<QByteArray> lineas = Lineas(Ruta("LR15.txt"));
  ASSERT_EQ(lineas.size(), 4u);
  // One byte per character: nine characters fill nine positions, where UTF-8 would take more and
  // push the later fields along. In the literal, a hex escape runs on over any following hex
  // digit, so the O after D1 ends it properly but a letter from A to F would not.
  EXPECT_EQ(Campo(lineas[1], 36, 9), QByteArray("MU\xD1OZ \x80 \xC7"));
}

// Both characters are valid text with no place in Windows-1252. The first is a surrogate pair and
// must give one question mark, not two, or everything after the name would move by one position.
TEST_F(EscritorSoporte, ACharacterOutsideTheCodePageIsOneQuestionMarkAndTheRecordStaysWhole) {
  const DeclaracionEnvio d = Declaracion(2);
  // A character beyond the basic plane is two UTF-16 units in the store.
  bases_.EjecutarMod(
      QStringLiteral("UPDATE tOperadores SET NOMBRE = 'A\U0001F600B\u0100C' WHERE CSCI = %1 "
                     "AND CSDO = (SELECT min(CSDO) FROM tOperadores WHERE CSCI = %1)")
          .arg(d.CodDecla));
  GrabarDeclaracionesParaEnvioFicheroUnico(Envio(), d, Ruta("LR15.txt"));
  const std::vector<QByteArray> lineas = Lineas(Ruta("LR15.txt"));
  ASSERT_EQ(lineas.size(), 3u);
  for (const QByteArray& linea : lineas) EXPECT_EQ(linea.size(), 500);
  EXPECT_EQ(Campo(lineas[1], 36, 6), QByteArray("A?B?C "));
  // Position 76 comes right after the 40 characters of the name that starts at 36, so it would
  // show any shift.
  EXPECT_EQ(Campo(lineas[1], 76, 2), QByteArray("ES")) << "the later fields stay in place";
}

TEST_F(EscritorSoporte, AValueWiderThanItsFieldStopsTheFileNamingRecordAndField) {
  // The value set below has 19 digits. The message says record 4 for the third declared record
  // because the declarant record counts as the first line.
  const DeclaracionEnvio d = Declaracion(10);
  // The third record in key order is of book R.
  bases_.EjecutarMod(QStringLiteral("UPDATE tdpfr SET NOFAC = 1234567890123456789 WHERE CSDO = "
                                    "(SELECT CSDO FROM tOperadores WHERE CSCI = %1 ORDER BY CSDO "
                                    "LIMIT 1 OFFSET 2)")
                         .arg(d.CodDecla));
  try {
    GrabarDeclaracionesParaEnvioFicheroTelematico(Envio(), d, Ruta("LR15_01.txt"),
                                                  [](int32_t) { return true; });
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_TRUE(f.Descripcion().contains(u"PFR_NOFAC")) << f.Descripcion().toStdString();
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("Registro 4")))
        << f.Descripcion().toStdString();
    EXPECT_TRUE(f.Descripcion().contains(Ruta("LR15_01.txt"))) << f.Descripcion().toStdString();
  }
  // The records before the faulty one were acceptable, yet no partial file may stay in the folder.
  EXPECT_TRUE(Ficheros().isEmpty());
}

TEST_F(EscritorSoporte, AFullDiskLeavesNoFileAndSaysSo) {
  // At 500 bytes a record this file needs about 500 KB, far beyond the limit, so the write fails
  // well before the end.
  const DeclaracionEnvio d = Declaracion(1000);
  // The file system refuses a file above 64 KB to this process, as a full
  // disk refuses it.
  std::signal(SIGXFSZ, SIG_IGN);
  // Past the limit the system sends SIGXFSZ, which by default ends the process. With the signal
  // ignored the write returns an error instead, and the writer can report it.
  rlimit antes{};
  getrlimit(RLIMIT_FSIZE, &antes);
  rlimit limite = antes;
  // Only the soft limit is lowered. The hard one stays, so an unprivileged process can raise the
  // soft limit again afterwards.
  limite.rlim_cur = 64 * 1024;
  setrlimit(RLIMIT_FSIZE, &limite);
  QString mensaje;
  try {
    GrabarDeclaracionesParaEnvioFicheroUnico(Envio(), d, Ruta("LR15.txt"));
  } catch (const Kendrum::Fallo& f) {
    mensaje = f.Descripcion();
  }
  // Restored before the expectations, since the limit holds for the whole process and would also
  // affect later tests and their output. If no fault came, mensaje is empty and the next check
  // fails.
  setrlimit(RLIMIT_FSIZE, &antes);
  EXPECT_TRUE(
      mensaje.startsWith(QStringLiteral("No se ha podido grabar el fichero ") + Ruta("LR15.txt")))
      << mensaje.toStdString();
  EXPECT_TRUE(Ficheros().isEmpty()) << Ficheros().join(u' ').toStdString();
}

// Unlike the other failures, this one comes after a whole part is finished, and that part stays on
// disk.
TEST_F(EscritorSoporte, APartThatCannotBeWrittenKeepsTheEarlierParts) {
  const DeclaracionEnvio d = Declaracion(8000);
  // A folder where the second part should go.
  QDir().mkpath(Ruta("LR15_01_01.txt"));
  EXPECT_THROW(GrabarDeclaracionesParaEnvioFicheroTelematico(Envio(), d, Ruta("LR15_01.txt"),
                                                             [](int32_t) { return true; }),
               Kendrum::Fallo);
  // The second name in the list is the folder made above, not a file.
  EXPECT_EQ(Ficheros(),
            QStringList({QStringLiteral("LR15_01_00.txt"), QStringLiteral("LR15_01_01.txt")}));
  // 7999 declared records and the declarant record.
  EXPECT_EQ(Lineas(Ruta("LR15_01_00.txt")).size(), 8000u);
}

// The plan of a telematic submission comes from the count alone.
DeclaracionEnvio DeclaracionSustitutiva() {
  // Sequence 3 replacing sequence 2: different numbers, so the tests can tell which of them
  // reaches each part.
  return {.CodDecla = 1, .SECDECI = 3, .Sustitutiva = QStringLiteral("S"), .DeclAnterior = 2};
}
// The plan tests compare this path as text only, so the folder need not exist.
const QString kRutaPlan = QStringLiteral("/t/LR15_01.txt");

// An empty return still gets one part. Sequence 301 is 3 * 100 + 1, the same rule as for the first
// part of a split.
TEST(PlanEnvio, UpTo7999RecordsTheOneFileWithTheReturnsOwnMarks) {
  for (const int32_t registros : {0, 1, 7999}) {
    SCOPED_TRACE(registros);
    const std::vector<ParteEnvio> partes =
        PlanEnvio(DeclaracionSustitutiva(), kRutaPlan, registros);
    ASSERT_EQ(partes.size(), 1u);
    EXPECT_EQ(partes[0].ruta, kRutaPlan);
    EXPECT_EQ(partes[0].marcas.secuencia, 301);
    EXPECT_EQ(partes[0].marcas.Complementaria, QString());
    EXPECT_EQ(partes[0].marcas.Sustitutiva, QStringLiteral("S"));
    EXPECT_EQ(partes[0].marcas.DeclAnterior, 2);
  }
}

// The largest case fills 99 parts: the last is named 98 and has sequence 399. One more would reach
// 400 and leave the hundred that belongs to sequence 3.
TEST(PlanEnvio, AboveThemNumberedPartsTheLaterOnesComplementaryReturnsOfTheReturn) {
  const struct {
    int32_t registros;
    size_t partes;
    const char* ultima;
  } casos[] = {{8000, 2, "/t/LR15_01_01.txt"},
               {15999, 3, "/t/LR15_01_02.txt"},
               {99 * 7999, 99, "/t/LR15_01_98.txt"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.registros);
    const std::vector<ParteEnvio> partes =
        PlanEnvio(DeclaracionSustitutiva(), kRutaPlan, caso.registros);
    ASSERT_EQ(partes.size(), caso.partes);
    EXPECT_EQ(partes.front().ruta, QStringLiteral("/t/LR15_01_00.txt"));
    EXPECT_EQ(partes.back().ruta, QString::fromLatin1(caso.ultima));
    for (size_t k = 0; k < partes.size(); ++k) {
      const DatosFichero& marcas = partes[k].marcas;
      EXPECT_EQ(marcas.secuencia, 301 + static_cast<int32_t>(k)) << k;
      EXPECT_EQ(marcas.Complementaria, k == 0 ? QString() : QStringLiteral("C")) << k;
      // The substitution is declared once, by the first part, which points to return 2. The later
      // parts point to 3, the return they complete.
      EXPECT_EQ(marcas.Sustitutiva, k == 0 ? QStringLiteral("S") : QString()) << k;
      EXPECT_EQ(marcas.DeclAnterior, k == 0 ? 2 : 3) << k;
    }
  }
}

TEST(PlanEnvio, MoreThan99PartsIsAFaultNamingTheCount) {
  // 791902 records, one more than 99 full parts can hold.
  const int32_t registros = 99 * 7999 + 1;
  try {
    PlanEnvio(DeclaracionSustitutiva(), kRutaPlan, registros);
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloDesbordamiento);
    // The blanks around the number make sure the whole count is matched, not a run of digits
    // inside a longer one.
    EXPECT_TRUE(f.Descripcion().contains(u' ' + QString::number(registros) + u' '))
        << f.Descripcion().toStdString();
  }
}

}  // namespace

namespace {

// 100 * 100 + 1 is 10001, five digits for a field of four; with sequence 99 it would be 9901 and
// fit. The sequence belongs to the declarant record, hence record 1 in the message.
TEST_F(EscritorSoporte, AReturnSequenceAboveTwoDigitsStopsTheFile) {
  DeclaracionEnvio d = Declaracion(5);
  d.SECDECI = 100;
  try {
    GrabarDeclaracionesParaEnvioFicheroTelematico(Envio(), d, Ruta("LR15_01.txt"),
                                                  [](int32_t) { return true; });
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("«10001»")) &&
                f.Descripcion().contains(QStringLiteral("DECLNUM")) &&
                f.Descripcion().contains(QStringLiteral("Registro 1:")))
        << f.Descripcion().toStdString();
  }
  EXPECT_TRUE(Ficheros().isEmpty());
}

}  // namespace
