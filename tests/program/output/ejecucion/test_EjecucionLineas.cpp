/*
 * Runs small record files through EjecucionLineas, importing or validating, and compares the
 * outcome, the counts, the reported steps, the saved rows and the bytes of the error file. The
 * fixture's Ejecutar makes a new run per call, gathers its callbacks into pasos_ and total_, and
 * copies the counts out. Runs of one test share estado_ and the database, and pasos_ grows from
 * run to run, so a test that runs twice has to clear what it counts afresh.
 */
#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/EjecucionLineas.h"
#include "program/resources/TablaCadenas.h"
#include "tests/program/output/ejecucion/EjecucionPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

// One character and 499 blanks make 500, the length of a record, so what sets these lines apart is
// their first character: '0' is left unclassified, '9' is unknown.
QString Linea(char primero) { return QString(QChar(primero)) + QString(499, u' '); }

QString Emitida(int factura) {
  return Prueba::Emitida().En(178, QStringLiteral("F-%1").arg(factura));
}

// A declared record whose issue date is no date.
QString Defectuosa() { return Prueba::Emitida().En(178, "F-9").En(101, "20141399"); }

// The declarant, two correct declared records and a faulty one between them.
QStringList Fixture() { return {Prueba::Declarante(), Emitida(1), Defectuosa(), Emitida(2)}; }

class EjecucionLineasPrueba : public EjecucionPrueba {
 protected:
  struct Paso {
    int32_t numero, tipo, resultado;
    Recuento recuento;
  };

  // Steps collected before a fault stay in pasos_, but a run that throws skips the copy into
  // recuento_, which then keeps its earlier value.
  FinEjecucion Ejecutar(ModoEjecucion modo, const QString& ruta) {
    EjecucionLineas ejecucion(modo, estado_, carpeta_.path(), QStringLiteral("12345678Z"));
    ejecucion.alEmpezar = [&](int32_t n) { total_ = n; };
    ejecucion.alPaso = [&](const PasoLinea& p) {
      pasos_.push_back({p.numero, p.tipo, p.resultado, p.recuento});
      // Cancels from inside the callback, after the step is stored, so the line that triggers it
      // is among pasos_. Lines are numbered from 1, so the default 0 matches none.
      if (p.numero == cancelarEn_) ejecucion.Cancelar();
      if (alPaso_) alPaso_(p);
    };
    const FinEjecucion fin = ejecucion.Ejecutar(ruta);
    recuento_ = ejecucion.recuento();
    return fin;
  }

  // Stays -1 if alEmpezar is not called, which tells that apart from an empty file's total of 0.
  int32_t total_ = -1;
  int32_t cancelarEn_ = 0;
  std::function<void(const PasoLinea&)> alPaso_;
  std::vector<Paso> pasos_;
  Recuento recuento_;
};

TEST_F(EjecucionLineasPrueba, ImportCountsDeclaredRecordsAndSavesTheCorrectOnes) {
  for (const QByteArray& fin : {QByteArray("\r\n"), QByteArray("\n")}) {
    SCOPED_TRACE(fin.size());
    // Without this the rows of the first pass would still be there in the second and could spoil
    // the count of 2.
    bases_.EjecutarMod(QStringLiteral("DELETE FROM tOperadores"));
    pasos_.clear();
    EXPECT_EQ(Ejecutar(ModoEjecucion::Importar, Archivo(Fixture(), fin)), FinEjecucion::Completa);
    // The total takes in the declarant, while the counts below leave it out when importing: 4
    // lines, of which 3 are declared, 2 correct and 1 faulty.
    EXPECT_EQ(total_, 4);
    EXPECT_EQ(recuento_, (Recuento{.lineas = 3, .registros = 3, .correctos = 2, .erroneos = 1}));
    EXPECT_EQ(Guardados(), 2);
    ASSERT_EQ(pasos_.size(), 4u);
    EXPECT_EQ(pasos_[0].tipo, TipoLinea::Declarante);
    EXPECT_EQ(pasos_[0].recuento, Recuento{});
    EXPECT_EQ(pasos_[2].tipo, TipoLinea::Declarado);
    EXPECT_EQ(pasos_[2].resultado, 3);
    EXPECT_EQ(Errores(),
              "Linea  --- 3 --- \" valor = \"20141399\" - Descripci\xF3n = "
              "\"'Fecha  de expedici\xF3n' no es correcto\"\r\n");
  }
}

TEST_F(EjecucionLineasPrueba, AnUnclassifiedLineCountsNowhereAndWritesNothing) {
  const QString ruta =
      Archivo({Prueba::Declarante(), Emitida(1), Linea('0'), Defectuosa(), Linea('0')});
  Ejecutar(ModoEjecucion::Importar, ruta);
  ASSERT_EQ(pasos_.size(), 5u);
  EXPECT_EQ(pasos_[2].tipo, TipoLinea::Ninguna);
  EXPECT_EQ(pasos_[2].recuento, pasos_[1].recuento);
  EXPECT_EQ(pasos_[4].recuento, pasos_[3].recuento);
  EXPECT_EQ(recuento_, (Recuento{.lineas = 2, .registros = 2, .correctos = 1, .erroneos = 1}));
  EXPECT_EQ(estado_.ImpAct, TipoLinea::Declarado);
  EXPECT_EQ(Errores().count("\r\n"), 1);
  // Lines that count nowhere still take a number: the faulty record is the fourth line of the
  // file.
  EXPECT_TRUE(Errores().startsWith("Linea  --- 4 --- "));
}

TEST_F(EjecucionLineasPrueba, AnUnrecognisedOrMalformedLineIsFaulty) {
  IdiomaPrueba euskera(kEuskera);
  Ejecutar(ModoEjecucion::Importar, Archivo({Prueba::Declarante(), Linea('9'), "2718"}));
  // The two lines after the declarant are both faulty, but just one of them counts as a record.
  EXPECT_EQ(recuento_, (Recuento{.lineas = 2, .registros = 1, .erroneos = 2}));
  EXPECT_EQ(pasos_[1].tipo, TipoLinea::Desconocida);
  EXPECT_TRUE(Errores().startsWith(
      QString::fromUtf8("Lerroa --- 2 --- \" valor = \"9\" - Descripción = \"Erregistro "
                        "ezezaguna\"\r\nLerroa --- 3 --- ")
          .toLatin1()));
  EXPECT_EQ(Guardados(), 0);
}

TEST_F(EjecucionLineasPrueba, CancelKeepsTheRecordsImportedBeforeIt) {
  cancelarEn_ = 3;
  const QString ruta =
      Archivo({Prueba::Declarante(), Emitida(1), Emitida(2), Emitida(3), Emitida(4)});
  EXPECT_EQ(Ejecutar(ModoEjecucion::Importar, ruta), FinEjecucion::Cancelada);
  EXPECT_EQ(pasos_.size(), 3u);
  EXPECT_EQ(recuento_.correctos, 2);
  EXPECT_EQ(Guardados(), 2);
}

TEST_F(EjecucionLineasPrueba, TheReturnIsUnchangedUntilTheRunEnds) {
  // What another connection sees while the run goes on is what a crash
  // would leave.
  std::vector<int> vistos;
  alPaso_ = [&](const PasoLinea&) { vistos.push_back(Guardados()); };
  Ejecutar(ModoEjecucion::Importar, Archivo({Prueba::Declarante(), Emitida(1), Emitida(2)}));
  EXPECT_EQ(vistos, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Guardados(), 2);
}

TEST_F(EjecucionLineasPrueba, AConvertedFileExplainsItsNumberingAheadOfItsFaults) {
  estado_.Estatal = true;
  Ejecutar(ModoEjecucion::Importar, Archivo({Prueba::Declarante(), Linea('9')}));
  EXPECT_TRUE(Errores().startsWith(" \r\n" + TablaCadenas::Texto(401).toLatin1() + "\r\n"));
  EXPECT_TRUE(
      Errores().endsWith("\r\n\r\nLinea  --- 2 --- \" valor = \"9\" - Descripci\xF3n = "
                         "\"Registro desconocido\"\r\n"));
}

TEST_F(EjecucionLineasPrueba, AValidFileIsValidAndValidationSavesNothing) {
  const QString ruta = Archivo({Prueba::Declarante(), Emitida(1)});
  const FinEjecucion fin = Ejecutar(ModoEjecucion::Validar, ruta);
  EXPECT_EQ(fin, FinEjecucion::Completa);
  EXPECT_EQ(total_, 2);
  // Validation counts the declarant as well: this file gives 2 where an import would give 1.
  EXPECT_EQ(recuento_, (Recuento{.lineas = 2, .registros = 2, .correctos = 2}));
  EXPECT_EQ(Veredicto(fin, recuento_, estado_), VeredictoValidacion::Valido);
  EXPECT_EQ(Guardados(), 0);
  EXPECT_EQ(Errores(), "");
}

TEST_F(EjecucionLineasPrueba, UnclassifiedLinesAheadOfTheDeclarantDoNotStopTheValidation) {
  const QString ruta = Archivo({Linea('0'), Prueba::Declarante(), Linea('0'), Emitida(1)});
  const FinEjecucion fin = Ejecutar(ModoEjecucion::Validar, ruta);
  EXPECT_EQ(fin, FinEjecucion::Completa);
  EXPECT_EQ(recuento_, (Recuento{.lineas = 2, .registros = 2, .correctos = 2}));
  EXPECT_EQ(Veredicto(fin, recuento_, estado_), VeredictoValidacion::Valido);
}

TEST_F(EjecucionLineasPrueba, AVerdictLeftByAnEarlierRunDoesNotReachTheNextOne) {
  // 3 is the result a faulty record gets in the first test; if it outlived the start of the run,
  // the '0' line below could be charged with it.
  estado_.RecDeclaracion = true;
  estado_.ResultImp = 3;
  Ejecutar(ModoEjecucion::Importar, Archivo({Prueba::Declarante(), Linea('0'), Emitida(1)}));
  EXPECT_EQ(recuento_, (Recuento{.lineas = 1, .registros = 1, .correctos = 1}));
  EXPECT_EQ(Errores(), "");
  EXPECT_EQ(Guardados(), 1);
}

TEST_F(EjecucionLineasPrueba, TotalsOneHundredthOffAreNotValid) {
  // Read in hundredths, 100001 is 1000.01. No line is faulty, so the difference shows up in the
  // verdict and not in the counts.
  const QString ruta = Archivo({Prueba::Declarante().En(147, " 00000000000100001"), Emitida(1)});
  const FinEjecucion fin = Ejecutar(ModoEjecucion::Validar, ruta);
  EXPECT_EQ(recuento_.erroneos, 0);
  EXPECT_EQ(Veredicto(fin, recuento_, estado_), VeredictoValidacion::TotalesDistintos);
}

TEST_F(EjecucionLineasPrueba, AFileWithoutDeclarantStopsAfterItsFirstRecord) {
  QStringList lineas;
  for (int i = 1; i <= 10; ++i) lineas << Emitida(i);
  const FinEjecucion fin = Ejecutar(ModoEjecucion::Validar, Archivo(lineas));
  EXPECT_EQ(fin, FinEjecucion::Detenida);
  EXPECT_EQ(pasos_.size(), 1u);
  // The step is typed by what was expected in first place, a declarant, not by the declared record
  // that stood there.
  EXPECT_EQ(pasos_[0].tipo, TipoLinea::Declarante);
  // The 9 lines after the stop are still counted, as ignored: 1 faulty + 9 ignored = 10.
  EXPECT_EQ(recuento_, (Recuento{.lineas = 10, .registros = 10, .ignorados = 9, .erroneos = 1}));
  EXPECT_EQ(Errores(), QString::fromUtf8("Linea  --- 1 --- \" valor = \" \" - Descripción = "
                                         "\"No existe declarante\"\r\n")
                           .toLatin1());
  EXPECT_EQ(Veredicto(fin, recuento_, estado_), VeredictoValidacion::ConFallos);
}

TEST_F(EjecucionLineasPrueba, AFaultyDeclarantYearStopsTheValidation) {
  const QString ruta = Archivo({Prueba::Declarante("1999"), Emitida(1), Emitida(2)});
  EXPECT_EQ(Ejecutar(ModoEjecucion::Validar, ruta), FinEjecucion::Detenida);
  EXPECT_EQ(pasos_.size(), 1u);
  EXPECT_EQ(recuento_, (Recuento{.lineas = 3, .registros = 3, .ignorados = 2, .erroneos = 1}));
  EXPECT_TRUE(Errores().contains("2009 - 2017"));
}

TEST_F(EjecucionLineasPrueba, ACancelledValidationHasNoVerdict) {
  cancelarEn_ = 1;
  const QString ruta = Archivo({Prueba::Declarante(), Emitida(1)});
  const FinEjecucion fin = Ejecutar(ModoEjecucion::Validar, ruta);
  EXPECT_EQ(fin, FinEjecucion::Cancelada);
  EXPECT_EQ(Veredicto(fin, recuento_, estado_), VeredictoValidacion::Cancelado);
}

TEST_F(EjecucionLineasPrueba, AnEmptyFileReachesTheTotalsWithoutDeclarant) {
  const FinEjecucion fin = Ejecutar(ModoEjecucion::Validar, Archivo({}));
  EXPECT_EQ(total_, 0);
  // There are no lines to fault, so the missing declarant comes out as a throw when the verdict is
  // asked for.
  EXPECT_THROW(Veredicto(fin, recuento_, estado_), Kendrum::Fallo);
}

TEST_F(EjecucionLineasPrueba, AMissingFileIsTheFileNotFoundFault) {
  // An error file from an earlier run; it has to survive, since the missing input must be noticed
  // before that file is rewritten.
  Prueba::EscribirArchivo(carpeta_.filePath("ErrImp718.txt"), {"anterior"});
  try {
    Ejecutar(ModoEjecucion::Importar, carpeta_.filePath("falta.txt"));
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloArchivoNoEncontrado);
    EXPECT_TRUE(MensajeFalloEjecucion(f, kCastellano)
                    .startsWith(TablaCadenas::Texto(308) + u' ' + "No se encuentra"));
  }
  EXPECT_EQ(Errores(), "anterior\r\n");
}

TEST_F(EjecucionLineasPrueba, AnyOtherFaultIsTheImportFault) {
  const Kendrum::Fallo fallo(3049, "Kendrum", "dañada");
  EXPECT_EQ(MensajeFalloEjecucion(fallo, kEuskera),
            TablaCadenas::Texto(10310) + u' ' + QString::fromUtf8("dañada"));
}

TEST_F(EjecucionLineasPrueba, AnErrorFileThatCannotBeWrittenStopsBeforeTheFirstLine) {
  // The folder falta does not exist, so the error file cannot be created in it; the constructor
  // accepts this and Ejecutar throws before a record is saved.
  EjecucionLineas ejecucion(ModoEjecucion::Importar, estado_, carpeta_.filePath("falta"));
  EXPECT_THROW(ejecucion.Ejecutar(Archivo({Prueba::Declarante(), Emitida(1)})), Kendrum::Fallo);
  EXPECT_EQ(Guardados(), 0);
}

}  // namespace
