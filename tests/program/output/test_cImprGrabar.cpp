/*
 * Runs the telematic submission from the hand-over the returns window uses down to the text files
 * on disk, and checks what each way through it leaves behind. Dialogs are answered by handlers
 * queued before Enviar(), because that call does not return until the run is over. The tests then
 * read the written lines back by position, count the pages opened in the browser, and check that
 * the main window is enabled again. The CD/DVD test goes round that path and calls the file writer
 * directly with a state it fills itself.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "program/output/ModelosImpresion.h"
#include "program/output/cImprGrabar.h"
#include "program/returns/SalidaDeclaracion.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "program/shell/ventanas/Enganche.h"
#include "tests/program/output/ImprGrabarPrueba.h"
#include "tests/support/program/ExploradorPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;

class EnvioTelematico : public ImprGrabarPrueba {
 protected:
  // The run as the returns window starts it, through its hand-overs.
  bool Enviar() {
    return Enganche<SalidaDeclaracion>::Actual().EnviarDeclaracionTelematica(ventana_.get());
  }

  // Answers the file choice with `boton`, noting the path offered and the
  // prompt.
  void ElegirFichero(const char* boton) {
    // Queued before the window exists and run while Enviar() waits on it, so a test calls this
    // first. The prompt is read before the click, which ends the window.
    CuandoAparezca(QStringLiteral("frmSelFichero_718"), [this, boton](QWidget* w) {
      indicacion_ = Hijo<QLabel>(w, QStringLiteral("labelDescripcionRuta"))->text();
      Hijo<QPushButton>(w, QString::fromLatin1(boton))->click();
    });
  }

  // Answers the split question with `boton`.
  void ContestarPartes(const char* boton) {
    CuandoAparezca(QStringLiteral("frmMsgBox_718"), [this, boton](QWidget* w) {
      ++preguntas_;
      Hijo<QPushButton>(w, QString::fromLatin1(boton))->click();
    });
  }

  Prueba::ExploradorPrueba explorador_;
  QString indicacion_;
  int preguntas_ = 0;
};

TEST_F(EnvioTelematico, OneFileAtThePathOfferedThenTheSubmissionPage) {
  Declaracion(5);
  ElegirFichero("cmdAceptar");
  EXPECT_TRUE(Enviar());
  EXPECT_TRUE(ventana_->isEnabled());
  EXPECT_EQ(indicacion_, QStringLiteral("Seleccione el directorio y nombre de archivo donde "
                                        "desea guardar el registro con los datos seleccionados."));
  ASSERT_EQ(Ficheros(RutaTelematica), QStringList{QStringLiteral("LR15_01.txt")});
  const auto lineas = Lineas(RutaTelematica + QStringLiteral("/LR15_01.txt"));
  // One line for the declarant and five for the records. Campo takes a position counted from 1 and
  // a length; the count field is padded with zeros to nine characters, so 5 gives 000000005.
  ASSERT_EQ(lineas.size(), 6u);
  EXPECT_EQ(Campo(lineas[0], 1, 8), QByteArray("17182015"));
  EXPECT_EQ(Campo(lineas[0], 58, 1), QByteArray("T"));
  EXPECT_EQ(Campo(lineas[0], 117, 4), QByteArray("0101"));
  EXPECT_EQ(Campo(lineas[0], 138, 9), QByteArray("000000005"));
  EXPECT_EQ(explorador_.abiertas.size(), 1);
  EXPECT_FALSE(BarraDeProgreso().isVisible());
  EXPECT_EQ(ProgresoActual, 0);
  const cImprGrabar& estado = objImprGrabar();
  EXPECT_EQ(estado.Ejercicio, 2015);
  EXPECT_EQ(estado.Periodo, 1);
  EXPECT_EQ(estado.Periodicidad, 1);
  EXPECT_EQ(estado.ModoPresentacion, 0);
}

TEST_F(EnvioTelematico, AnInvalidDeclarantTaxNumberStopsBeforeTheFileChoice) {
  Declaracion(3);
  // 12345678 leaves 14 on division by 23, whose control letter is Z, so A is refused. No answer to
  // the file choice is queued, since the run must stop before it.
  objDeclarante().NIF = QStringLiteral("12345678A");
  QString texto;
  CuandoAparezca(QStringLiteral("msgNifErroneo"), [&](QWidget* w) {
    texto = static_cast<QMessageBox*>(w)->text();
    static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
  });
  EXPECT_FALSE(Enviar());
  EXPECT_EQ(texto,
            QStringLiteral("El NIF del declarante es erróneo o carece de dígito de control"));
  EXPECT_TRUE(ventana_->isEnabled());
  EXPECT_TRUE(Ficheros(RutaTelematica).isEmpty());
  EXPECT_TRUE(explorador_.abiertas.isEmpty());
}

TEST_F(EnvioTelematico, ACancelledFileChoiceWritesNothingAndOpensNoPage) {
  Declaracion(3);
  ElegirFichero("cmdCancelar");
  EXPECT_FALSE(Enviar());
  EXPECT_TRUE(ventana_->isEnabled());
  EXPECT_TRUE(Ficheros(RutaTelematica).isEmpty());
  EXPECT_TRUE(explorador_.abiertas.isEmpty());
}

TEST_F(EnvioTelematico, AboveTheLimitTheSplitIsAskedAndTwoPartsAreWritten) {
  Declaracion(8000);
  ElegirFichero("cmdAceptar");
  ContestarPartes("cmdAceptar");
  EXPECT_TRUE(Enviar());
  EXPECT_EQ(preguntas_, 1);
  ASSERT_EQ(Ficheros(RutaTelematica),
            (QStringList{QStringLiteral("LR15_01_00.txt"), QStringLiteral("LR15_01_01.txt")}));
  const auto primera = Lineas(RutaTelematica + QStringLiteral("/LR15_01_00.txt"));
  const auto segunda = Lineas(RutaTelematica + QStringLiteral("/LR15_01_01.txt"));
  // A file holds up to 7,999 records: these 8,000 lines are the declarant's and 7,999 records, and
  // the one left over gives the second file its two lines.
  ASSERT_EQ(primera.size(), 8000u);
  ASSERT_EQ(segunda.size(), 2u);
  EXPECT_EQ(Campo(primera[0], 117, 5), QByteArray("0101 "));
  // The second part goes out under the next number, 0102, and marked C. The mark belongs to the
  // file alone: the return's own Complementaria is still empty below.
  EXPECT_EQ(Campo(segunda[0], 117, 5), QByteArray("0102C"));
  EXPECT_EQ(Campo(segunda[0], 138, 9), QByteArray("000000001"));
  EXPECT_EQ(objSelFichero().RutaFichero, RutaTelematica + QStringLiteral("/LR15_01_01.txt"));
  EXPECT_EQ(objListaDeclaraciones().Complementaria, QString()) << "the return is left as it was";
  EXPECT_EQ(explorador_.abiertas.size(), 1);
  EXPECT_TRUE(ventana_->isEnabled());
}

TEST_F(EnvioTelematico, ADeclinedSplitWritesNothingAndOpensNoPage) {
  Declaracion(8000);
  ElegirFichero("cmdAceptar");
  ContestarPartes("cmdCancelar");
  EXPECT_FALSE(Enviar());
  EXPECT_EQ(preguntas_, 1);
  EXPECT_TRUE(Ficheros(RutaTelematica).isEmpty());
  EXPECT_TRUE(explorador_.abiertas.isEmpty());
  EXPECT_TRUE(ventana_->isEnabled());
}

TEST_F(EnvioTelematico, AWriteFaultReachesTheCallerWithTheMainWindowEnabled) {
  Declaracion(3);
  // The test makes no folder of this name, so the writer cannot create its file and the fault
  // travels up through Enviar().
  RutaTelematica = bases_.Ruta(QStringLiteral("sin-carpeta"));
  ElegirFichero("cmdAceptar");
  EXPECT_THROW(Enviar(), Kendrum::Fallo);
  EXPECT_TRUE(ventana_->isEnabled());
  EXPECT_FALSE(BarraDeProgreso().isVisible());
  EXPECT_TRUE(explorador_.abiertas.isEmpty());
}

TEST_F(EnvioTelematico, TheCdDvdFileCarriesTheMediumLetterAndTheReturnsOwnSequence) {
  struct Caso {
    int cddvd;
    const char* letra;
  };
  for (const Caso c : {Caso{2, "C"}, Caso{1, "D"}}) {
    Declaracion(4, c.cddvd);
    cImprGrabar& estado = objImprGrabar();
    // Enviar() is not used here, so the state and the path the writer works from are set by hand.
    // The progress maximum of 5 is one step for the declarant and one for each of the four
    // records.
    estado.Ejercicio = 2015;
    estado.Periodo = 1;
    estado.Periodicidad = 1;
    estado.ModoPresentacion = c.cddvd;
    objSelFichero().RutaFichero = RutaTelematica + QStringLiteral("/LR15.txt");
    ProgresoMaximo = 5;
    estado.GrabarDeclaracionesParaEnvioFicheroUnico();
    const auto lineas = Lineas(objSelFichero().RutaFichero);
    ASSERT_EQ(lineas.size(), 5u) << c.letra;
    EXPECT_EQ(Campo(lineas[0], 58, 1), QByteArray(c.letra));
    EXPECT_EQ(Campo(lineas[0], 117, 4), QByteArray("0001"));
  }
}

}  // namespace
