// The telematic run as the user starts it: the "Envío telemático" button of
// the returns window, inside the main window, with the modal windows of the
// run answered on screen.
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "tests/program/output/ImprGrabarPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"
#include "tests/support/program/CarpetaAveriada.h"
#include "tests/support/program/ExploradorPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;

// Drives the run through the real button and answers its windows by object name. A test first
// registers its answers, then presses the button, and finally looks at the files, the recorded
// texts and the pages opened.
class EnvioDesdeDeclaraciones : public ImprGrabarPrueba {
 protected:
  // Answers must be registered before this call, because the run opens its modal windows while the
  // click is being handled. A failed ASSERT_TRUE leaves only this helper, and the calling test
  // goes on.
  void PulsarEnvio() {
    auto* boton = Hijo<QPushButton>(declaraciones_, QStringLiteral("cmdEnvTel"));
    ASSERT_TRUE(boton->isEnabled());
    QTest::mouseClick(boton, Qt::LeftButton);
    QCoreApplication::processEvents();
  }

  // Answers the file choice with `boton`.
  void ElegirFichero(const char* boton) {
    CuandoAparezca(QStringLiteral("frmSelFichero_718"), [this, boton](QWidget* w) {
      // Counted so that a test can also prove that the run ended before the file choice, with a
      // count of 0.
      ++elecciones_;
      Hijo<QPushButton>(w, QString::fromLatin1(boton))->click();
    });
  }

  // What stays true however the run ended: the main window takes input, the
  // progress window is gone and the selected return is the current one again.
  void ComprobarFinal() {
    EXPECT_TRUE(ventana_->isEnabled());
    EXPECT_FALSE(BarraDeProgreso().isVisible());
    const cListaDeclaraciones& declaracion = objListaDeclaraciones();
    EXPECT_EQ(declaracion.CodDecla, csci_);
    EXPECT_EQ(declaracion.Complementaria, QString());
    EXPECT_EQ(declaracion.SECDECI, 1);
  }

  // Answers the next message boxes in turn, Aceptar or Cancelar, keeping
  // their texts and titles.
  void Responder(std::vector<bool> respuestas) {
    // Ends the recursion: once the answers are used up, no handler is left waiting for a further
    // box.
    if (respuestas.empty()) return;
    // The answers are captured by value, since the handler runs after Responder has returned.
    CuandoAparezca(QStringLiteral("frmMsgBox_718"), [this, respuestas](QWidget* w) {
      textos_ << Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
      titulos_ << Hijo<QLabel>(w, QStringLiteral("lblTitulo"))->text();
      std::vector<bool> resto(respuestas.begin() + 1, respuestas.end());
      // The next handler is registered before the click, as the click may bring up the next box at
      // once. With {true, false} the first box gets Aceptar and {false} is passed on for the
      // second.
      Responder(resto);
      Hijo<QPushButton>(
          w, respuestas.front() ? QStringLiteral("cmdAceptar") : QStringLiteral("cmdCancelar"))
          ->click();
    });
  }

  // Texts and titles are added in step, so one index refers to the same box in both lists. Tests
  // that run several times must clear them between rounds.
  QStringList textos_;
  QStringList titulos_;
  Prueba::ExploradorPrueba explorador_;
  int elecciones_ = 0;
};

TEST_F(EnvioDesdeDeclaraciones, AnInvalidDeclarantTaxNumberShowsItsMessageAndWritesNothing) {
  // The stored number is spoilt before the returns window is opened; the right letter for 12345678
  // is Z.
  bases_.EjecutarMod(
      QStringLiteral("UPDATE TDeclarante SET dni_cifd = '12345678A' WHERE CSDE = 1"));
  AbrirDeclaraciones(3);
  QString texto;
  CuandoAparezca(QStringLiteral("msgNifErroneo"), [&](QWidget* w) {
    auto* caja = static_cast<QMessageBox*>(w);
    texto = caja->text();
    caja->button(QMessageBox::Ok)->click();
  });
  PulsarEnvio();
  EXPECT_EQ(texto, TablaCadenas::Texto(BaseIdioma + 451));
  // The check comes before the file choice, so that dialog must not have appeared at all.
  EXPECT_EQ(elecciones_, 0);
  EXPECT_TRUE(Ficheros(RutaTelematica).isEmpty());
  EXPECT_TRUE(explorador_.abiertas.isEmpty());
  ComprobarFinal();
}

TEST_F(EnvioDesdeDeclaraciones, ACancelledFileChoiceWritesNothing) {
  AbrirDeclaraciones(3);
  ElegirFichero("cmdCancelar");
  PulsarEnvio();
  EXPECT_EQ(elecciones_, 1);
  EXPECT_TRUE(Ficheros(RutaTelematica).isEmpty());
  EXPECT_TRUE(explorador_.abiertas.isEmpty());
  ComprobarFinal();
}

TEST_F(EnvioDesdeDeclaraciones, AReturnAboveTheLimitIsSplitIntoTwoFilesAfterTheQuestion) {
  // One file holds at most 8000 lines including its declarant, so 8000 records are one too many.
  // The first part takes 7999 of them and the second the remaining one, each behind a declarant
  // record of its own.
  AbrirDeclaraciones(8000);
  ElegirFichero("cmdAceptar");
  QString pregunta;
  CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&](QWidget* w) {
    pregunta = Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
    Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
  });
  PulsarEnvio();
  EXPECT_EQ(elecciones_, 1);
  // The question ends its first line with the number of parts, here 2.
  EXPECT_TRUE(pregunta.startsWith(TablaCadenas::Texto(BaseIdioma + 332) + QStringLiteral("2\n")))
      << pregunta.toStdString();
  ASSERT_EQ(Ficheros(RutaTelematica),
            (QStringList{QStringLiteral("LR15_01_00.txt"), QStringLiteral("LR15_01_01.txt")}));
  const auto primera = Lineas(RutaTelematica + QStringLiteral("/LR15_01_00.txt"));
  const auto segunda = Lineas(RutaTelematica + QStringLiteral("/LR15_01_01.txt"));
  ASSERT_EQ(primera.size(), 8000u);
  ASSERT_EQ(segunda.size(), 2u);
  // The declarant record of each part: the medium, the part's sequence and
  // mark, and its count of records.
  EXPECT_EQ(Campo(primera[0], 58, 1), QByteArray("T"));
  // The file names count from 00, but the records carry 0101 and 0102. The mark is blank in the
  // first part and C in the last, and the counts 7999 and 1 leave the declarant out.
  EXPECT_EQ(Campo(primera[0], 117, 5), QByteArray("0101 "));
  EXPECT_EQ(Campo(primera[0], 138, 9), QByteArray("000007999"));
  EXPECT_EQ(Campo(segunda[0], 117, 5), QByteArray("0102C"));
  EXPECT_EQ(Campo(segunda[0], 138, 9), QByteArray("000000001"));
  // The page opens once for the whole run, not once for each part.
  EXPECT_EQ(explorador_.abiertas.size(), 1);
  ComprobarFinal();
}

// Records the texts of the program's message boxes as they are shown, even
// those shown and closed between two turns of the event loop.
class MensajesMostrados : public QObject {
 public:
  // A filter on the application sees the events of its objects before they do, so a box is noted
  // even if nothing ever waits for it. The object must live while the button is pressed.
  MensajesMostrados() { qApp->installEventFilter(this); }
  ~MensajesMostrados() override { qApp->removeEventFilter(this); }
  QStringList titulos;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show && objeto->objectName() == u"frmMsgBox_718")
      if (auto* titulo = objeto->findChild<QLabel*>(QStringLiteral("lblTitulo")))
        titulos << titulo->text();
    // Passing the event to the base class lets it go on to its receiver; returning true here would
    // keep the box from handling its own Show event.
    return QObject::eventFilter(objeto, evento);
  }
};

TEST_F(EnvioDesdeDeclaraciones, WithoutABrowserTheRunNamesItsFilesAndTheSubmissionAddress) {
  AbrirDeclaraciones(8000);
  const QString direccion = objSelFichero().RecogerRutaURL().trimmed();
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    IdiomaPrueba enIdioma(idioma);
    // Files of the first language would bring up the question about replacing them in the second
    // round, a third box for which Responder has no answer.
    for (const QString& f : Ficheros(RutaTelematica)) QFile::remove(RutaTelematica + u'/' + f);
    // No browser: the desktop takes no page.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    textos_.clear();
    titulos_.clear();
    ElegirFichero("cmdAceptar");
    Responder({true, true});  // the split, then the end message
    PulsarEnvio();
    ASSERT_EQ(textos_.size(), 2);
    const QStringList lineas = textos_[1].split(u'\n');
    EXPECT_EQ(titulos_[1], TablaCadenas::Texto(idioma + 346));
    // The end message is the second box, after the split question. Its seven lines are the
    // heading, the folder, the two names indented by four spaces, an empty line, the lead-in and
    // the address.
    EXPECT_EQ(
        lineas,
        (QStringList{TablaCadenas::Texto(idioma + 831), QDir::toNativeSeparators(RutaTelematica),
                     QStringLiteral("    LR15_01_00.txt"), QStringLiteral("    LR15_01_01.txt"),
                     QString(), TablaCadenas::Texto(idioma + 832), direccion}));
    EXPECT_EQ(Ficheros(RutaTelematica),
              (QStringList{QStringLiteral("LR15_01_00.txt"), QStringLiteral("LR15_01_01.txt")}));
    ComprobarFinal();
  }
}

TEST_F(EnvioDesdeDeclaraciones, ThePleaseWaitNoteStandsWhileTheRecordsAreReadAndChecked) {
  AbrirDeclaraciones(3);
  MensajesMostrados mostrados;
  // Starts as true so that the test fails if the file choice never appears and the handler is not
  // run.
  bool notaAbierta = true;
  CuandoAparezca(QStringLiteral("frmSelFichero_718"), [&](QWidget* w) {
    // By the file choice the note has gone.
    notaAbierta = false;
    // A closed box may still exist as an object, so it counts as open only while it is visible.
    for (QWidget* otra : QApplication::topLevelWidgets())
      if (otra->objectName() == u"frmMsgBox_718" && otra->isVisible()) notaAbierta = true;
    Hijo<QPushButton>(w, QStringLiteral("cmdCancelar"))->click();
  });
  PulsarEnvio();
  // The list must hold this single title: the note was shown, and no other program message box
  // was.
  EXPECT_EQ(mostrados.titulos, QStringList{TablaCadenas::Texto(BaseIdioma + 399)});
  EXPECT_FALSE(notaAbierta);
  ComprobarFinal();
}

TEST_F(EnvioDesdeDeclaraciones, AFileAlreadyThereIsReplacedOnlyWhenTheUserSaysSo) {
  AbrirDeclaraciones(3);
  const QString ruta = RutaTelematica + QStringLiteral("/LR15_01.txt");
  {
    // The inner block closes the file, so that its content is on disk before the run finds it.
    QFile anterior(ruta);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("ANTERIOR");
  }
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    IdiomaPrueba enIdioma(idioma);
    textos_.clear();
    titulos_.clear();
    ElegirFichero("cmdAceptar");
    // A file below the limit brings no split question, so the single answer goes to the question
    // about replacing.
    Responder({false});
    PulsarEnvio();
    ASSERT_EQ(textos_.size(), 1);
    EXPECT_EQ(textos_[0], TablaCadenas::Texto(idioma + 833).arg(QDir::toNativeSeparators(ruta)));
    EXPECT_EQ(titulos_[0], TablaCadenas::Texto(idioma + 836));
    EXPECT_EQ(Prueba::LeerBytes(ruta), QByteArray("ANTERIOR"));
    EXPECT_EQ(Ficheros(RutaTelematica), QStringList{QStringLiteral("LR15_01.txt")});
    EXPECT_TRUE(explorador_.abiertas.isEmpty());
    ComprobarFinal();
  }
  ElegirFichero("cmdAceptar");
  Responder({true});
  PulsarEnvio();
  // The declarant and the three records make four lines, which shows that ANTERIOR was replaced
  // and not added to.
  EXPECT_EQ(Lineas(ruta).size(), 4u);
  // The declined rounds opened nothing, so this one page belongs to the accepted run.
  EXPECT_EQ(explorador_.abiertas.size(), 1);
}

TEST_F(EnvioDesdeDeclaraciones, PartsAlreadyThereAreNamedAndNothingIsWrittenOnCancelar) {
  AbrirDeclaraciones(8000);
  const QString primera = RutaTelematica + QStringLiteral("/LR15_01_00.txt");
  const QString segunda = RutaTelematica + QStringLiteral("/LR15_01_01.txt");
  for (const QString& ruta : {primera, segunda}) {
    QFile anterior(ruta);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("ANTERIOR");
  }
  ElegirFichero("cmdAceptar");
  Responder({true, false});  // the split accepted, the replacing declined
  PulsarEnvio();
  ASSERT_EQ(textos_.size(), 2);
  // One question names both parts, each path on its own line between the opening and closing
  // texts, rather than asking file by file.
  EXPECT_EQ(textos_[1], TablaCadenas::Texto(834) + u'\n' + QDir::toNativeSeparators(primera) +
                            u'\n' + QDir::toNativeSeparators(segunda) + u'\n' +
                            TablaCadenas::Texto(835));
  EXPECT_EQ(Ficheros(RutaTelematica),
            (QStringList{QStringLiteral("LR15_01_00.txt"), QStringLiteral("LR15_01_01.txt")}));
  for (const QString& ruta : {primera, segunda})
    EXPECT_EQ(Prueba::LeerBytes(ruta), QByteArray("ANTERIOR"));
  EXPECT_TRUE(explorador_.abiertas.isEmpty());
  ComprobarFinal();
}

// The telematic folder full, read-only or gone: the run ends with the one
// message for a file not written, in the interface language, neither the
// error window nor a fault; the earlier file stays and the page does not
// open.
TEST_F(EnvioDesdeDeclaraciones, AFolderThatCannotTakeTheFileIsToldAndKeepsTheEarlierFile) {
  for (const Prueba::Averia averia :
       {Prueba::Averia::Llena, Prueba::Averia::SoloLectura, Prueba::Averia::Inexistente}) {
    for (const int32_t base : {kCastellano, kEuskera}) {
      SCOPED_TRACE(Prueba::NombreAveria(averia));
      IdiomaPrueba idioma(base);
      // A missing folder cannot hold an earlier file, so the run goes straight to the failure
      // message without asking about replacing.
      const bool anterior = averia != Prueba::Averia::Inexistente;
      std::map<QString, QByteArray> anteriores;
      if (anterior) anteriores[QStringLiteral("LR15_01.txt")] = "la semana pasada\r\n";
      Prueba::CarpetaAveriada carpeta(
          bases_.Ruta(QStringLiteral("envio-%1-%2").arg(static_cast<int>(averia)).arg(base)),
          averia, anteriores);
      // Moves on to the next round instead of skipping the test, so the other kinds of damage are
      // still tried. It stands before RutaTelematica is changed, so there is nothing to put back.
      if (!carpeta.Disponible()) continue;
      const QString telematica = RutaTelematica;
      RutaTelematica = carpeta.Carpeta();
      AbrirDeclaraciones(1000);
      const QStringList antes = carpeta.Estado();
      ElegirFichero("cmdAceptar");
      QString mensaje, titulo;
      const auto fallo = [&](QWidget* w) {
        mensaje = Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
        titulo = Hijo<QLabel>(w, QStringLiteral("lblTitulo"))->text();
        Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
      };
      if (anterior) {
        // The earlier file is to be replaced: yes, then the failure.
        CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&](QWidget* w) {
          // The handler for the failure is registered inside the first one and before its click,
          // because both boxes have the same object name and appear one after the other.
          CuandoAparezca(QStringLiteral("frmMsgBox_718"), fallo);
          Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
        });
      } else {
        CuandoAparezca(QStringLiteral("frmMsgBox_718"), fallo);
      }
      // Only the press of the button runs inside Con; opening the returns and taking the folder's
      // state happen outside it.
      carpeta.Con([this] { PulsarEnvio(); });
      RutaTelematica = telematica;
      EXPECT_EQ(mensaje.toStdString(),
                Prueba::MensajeEscrituraEsperado(carpeta.Ruta(QStringLiteral("LR15_01.txt")),
                                                 carpeta.Motivo(), base, anterior)
                    .toStdString());
      EXPECT_EQ(titulo, TablaCadenas::Texto(base + 798));
      EXPECT_EQ(carpeta.Estado(), antes);
      EXPECT_TRUE(explorador_.abiertas.isEmpty());
      ComprobarFinal();
      // The next round opens the window and creates its return again, so this window and its rows
      // must go first. Records left behind would be added to those of the following rounds.
      delete declaraciones_.data();
      bases_.EjecutarMod(QStringLiteral("DELETE FROM tOperadores"));
      bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclaraciones WHERE CSCI = %1").arg(csci_));
    }
  }
}

}  // namespace
