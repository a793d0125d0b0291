/*
 * Pins down the order in which the tax numbers of a submission are checked and how a failure
 * reaches the user. PrimerNifErroneo answers with the code of the first number that fails, or 0,
 * while ValidarNifsErroneos shows a message box and returns false. Both take the sender's data and
 * the code of a return that Declaracion has put in the test database.
 */
#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "program/output/soporte/ValidarNifsErroneos.h"
#include "tests/program/output/EscritorPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

using ValidarNifs = EscritorPrueba;

TEST_F(ValidarNifs, FirstFailingTaxNumberGivesItsMessage) {
  const int csci = Declaracion(5).CodDecla;
  struct Caso {
    const char* nombre;
    const char* declarante;
    const char* representante;
    const char* declarado;  // the fourth record's, none when null
    int32_t esperado;
  };
  // The letter follows from the number modulo 23: 12345678 leaves 14, which is Z, and 1 leaves R,
  // so A and X are wrong here. The fourth case has three bad numbers and must still answer 451.
  const Caso casos[] = {
      {"all valid, no representative", "12345678Z", "", nullptr, 0},
      {"valid representative", "12345678Z", "00000001R", nullptr, 0},
      {"foreign record without number", "12345678Z", "", "", 0},
      {"declarant first", "12345678A", "00000001X", "11111111A", 451},
      {"representative", "12345678Z", "00000001X", "11111111A", 452},
      {"a declared record", "12345678Z", "", "11111111A", 453},
  };
  for (const Caso& c : casos) {
    // Gives the records a valid number again, so that a bad one from the case before cannot decide
    // this result.
    bases_.EjecutarMod(
        QStringLiteral("UPDATE tOperadores SET NIF = '12345678Z' WHERE CSCI = %1").arg(csci));
    // Only null skips this update; an empty string is written and must pass as a record without
    // number.
    if (c.declarado)
      bases_.EjecutarMod(
          QStringLiteral("UPDATE tOperadores SET NIF = '%2' WHERE CSDO = (SELECT CSDO "
                         "FROM tOperadores WHERE CSCI = %1 ORDER BY CSDO LIMIT 1 OFFSET 3)")
              .arg(csci)
              .arg(QString::fromUtf8(c.declarado)));
    DatosEnvio envio = Envio();
    envio.NIF = QString::fromUtf8(c.declarante);
    envio.NIFRepLegal = QString::fromUtf8(c.representante);
    EXPECT_EQ(PrimerNifErroneo(envio, csci), c.esperado) << c.nombre;
  }
}

TEST_F(ValidarNifs, AFailureIsShownInAStandardMessageBox) {
  const int csci = Declaracion(2).CodDecla;
  DatosEnvio envio = Envio();
  envio.NIF = QStringLiteral("12345678A");
  QString texto;
  // The answer is registered first because the modal box holds up the call below until it is
  // closed.
  Prueba::CuandoAparezca(QStringLiteral("msgNifErroneo"), [&](QWidget* w) {
    auto* caja = static_cast<QMessageBox*>(w);
    texto = caja->text();
    EXPECT_EQ(caja->windowTitle(), QStringLiteral("Modelo 718"));
    caja->button(QMessageBox::Ok)->click();
  });
  EXPECT_FALSE(ValidarNifsErroneos(envio, csci));
  EXPECT_EQ(texto,
            QStringLiteral("El NIF del declarante es erróneo o carece de dígito de control"));
  EXPECT_TRUE(ValidarNifsErroneos(Envio(), csci));
}

}  // namespace
