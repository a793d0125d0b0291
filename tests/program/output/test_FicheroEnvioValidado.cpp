// Round trip: a written submission file, read back by the library's own
// record validation line by line, has no fault, and its totals are the
// return's.
#include <gtest/gtest.h>

#include "library/data/Registro.h"
#include "library/store/cExportacion.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/SesionImportacion.h"
#include "library/validation/cImportacion.h"
#include "tests/program/output/EscritorPrueba.h"

using namespace Kendrum;

namespace {

using FicheroEnvioValidado = EscritorPrueba;

TEST_F(FicheroEnvioValidado, EveryLineValidatesAndTheTotalsAreTheReturns) {
  const DeclaracionEnvio d = Declaracion(70);
  // Records as the editor saves them: without cash-criterion data for a key
  // that has none, and book U by a foreign operator.
  bases_.EjecutarMod(
      QStringLiteral("UPDATE tdpfe SET MC = '', MC_CC = '', FMC = 0, IC = 0, MAR = ''"));
  bases_.EjecutarMod(
      QStringLiteral("UPDATE tdpfr SET MP = '', MP_CC = '', FMP = 0, IP = 0, MAR = ''"));
  bases_.EjecutarMod(
      QStringLiteral("UPDATE tOperadores SET NIF = '', PAIS = 'FR', CNIPR = 2, "
                     "NIFDPR = 'FRAB123456789' WHERE CDTL = 'U'"));
  bases_.EjecutarMod(QStringLiteral("UPDATE tdpdoi SET CD = 'D'"));
  const QString ruta = Ruta("LR15_01.txt");
  ASSERT_TRUE(GrabarDeclaracionesParaEnvioFicheroTelematico(Envio(), d, ruta,
                                                            [](int32_t) { return true; }));
  const std::vector<QByteArray> lineas = Lineas(ruta);
  // Fatal on a mismatch, because a missing record would otherwise go unnoticed by the loop and
  // lineas[0] is read after it.
  ASSERT_EQ(lineas.size(), 71u);

  SesionImportacion sesion;
  // Each line gets a fresh cImportacion, so what one line leaves for the next is carried in these
  // three variables: set on the object before ValDeclaracion and read back after it. Without that,
  // every line would be validated as if it were the first.
  uint8_t resultado = 0;
  bool rechazar = false;
  int16_t exisDte = 0;
  for (size_t k = 0; k < lineas.size(); ++k) {
    QString linea = QString::fromLatin1(lineas[k]);
    auto imp = Registro::Crear<cImportacion>(QStringLiteral("Kendrum.cImportacion"));
    imp->setMdbmod(bases_.mod());
    imp->setMdblec(bases_.lec());
    // The accepted years run from 2009 to 2017, and the 2015 set below lies inside them.
    imp->setEjercicioMax(2017);
    imp->setEjercicioMin(2009);
    imp->setDeclaracion(int32_t{d.CodDecla});
    imp->setResultado(resultado);
    imp->setRechazarDeclaracion(rechazar);
    imp->setEjercicio(2015);
    imp->setPeriodicidad(1);
    imp->setPeriodo(1);
    imp->setExisDte(exisDte);
    imp->setCodDte(1);
    Valor errores;
    int32_t sinUso = 0;
    imp->ValDeclaracion(linea, errores, sinUso);
    resultado = imp->Resultado();
    rechazar = imp->RechazarDeclaracion();
    exisDte = imp->ExisDte();
    // A failed line does not stop the loop, so one run reports every faulty line. The message
    // reads the first column of errores only when it holds a matrix.
    EXPECT_EQ(resultado, ResultadoLinea::Correcto)
        << "line " << k + 1 << " fault "
        << (errores.EsMatriz() ? errores.matriz()(0, 0).Texto().toStdString() : "") << " "
        << (errores.EsMatriz() ? errores.matriz()(1, 0).Texto().toStdString() : "");
  }
  sesion.Terminar();

  auto e = Registro::Crear<cExportacion>(QStringLiteral("Kendrum.cExportacion"));
  e->mdbmod = bases_.mod();
  const Valor totales = e->ObtenerTotalesPorDeclaracion(d.CodDecla);
  const Matriz cabecera = Importacion::DesglosarRegistroDeclarante(QString::fromLatin1(lineas[0]));
  for (int i = 0; i < 3; ++i) {
    // Rows 18 to 20 of the split declarant line are matched with totals 0 to 2. Requiring each
    // total to be above zero keeps two empty values from passing as equal.
    const double total = totales.matriz()(i).Texto().toDouble();
    EXPECT_GT(total, 0) << i;
    EXPECT_EQ(cabecera(18 + i, 0).Texto().toDouble(), total) << i;
  }
}

}  // namespace
