/*
 * Answers the dialog that announces how many files a submission will produce, and checks its text
 * and the value returned for each button. The dialog blocks its caller, so every test first
 * registers what to do when the window appears and only then asks the question.
 */
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "program/output/soporte/PreguntarNumeroFicheros.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

const QString kVentana = QStringLiteral("frmMsgBox_718");

TEST(PreguntarNumeroFicheros, AnnouncesTheFilesAndAnswersTheChoice) {
  struct Caso {
    const char* boton;
    bool esperada;
  };
  for (const Caso c : {Caso{"cmdAceptar", true}, Caso{"cmdCancelar", false}}) {
    QString texto;
    Prueba::CuandoAparezca(kVentana, [&](QWidget* v) {
      // The text is copied before the click, because the click ends the dialog and its widgets may
      // be gone afterwards.
      texto = Prueba::Hijo<QPlainTextEdit>(v, QStringLiteral("txtMensaje"))->toPlainText();
      Prueba::Hijo<QPushButton>(v, QString::fromLatin1(c.boton))->click();
    });
    EXPECT_EQ(PreguntarNumeroFicheros(3), c.esperada) << c.boton;
    EXPECT_TRUE(texto.startsWith(
        QStringLiteral("El número de ficheros que generará el programa para este envío son: 3\n"
                       "Asegúrese de enviar todos telemáticamente.\nSi lo desea")))
        << texto.toStdString();
  }
}

// The Basque wording is not fixed here: the test asks that a Spanish word is absent and that the
// number of files is still there.
TEST(PreguntarNumeroFicheros, SpeaksTheInterfaceLanguage) {
  IdiomaPrueba euskera(kEuskera);
  QString texto;
  Prueba::CuandoAparezca(kVentana, [&](QWidget* v) {
    texto = Prueba::Hijo<QPlainTextEdit>(v, QStringLiteral("txtMensaje"))->toPlainText();
    Prueba::Hijo<QPushButton>(v, QStringLiteral("cmdAceptar"))->click();
  });
  PreguntarNumeroFicheros(2);
  EXPECT_FALSE(texto.contains(u"Asegúrese")) << texto.toStdString();
  EXPECT_TRUE(texto.contains(u'2'));
}

}  // namespace
