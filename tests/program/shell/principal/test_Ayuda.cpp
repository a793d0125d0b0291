#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/principal/Ayuda.h"
#include "tests/support/program/Teclas.h"

namespace {

QString CarpetaAyuda() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Ayuda"); }

TEST(Ayuda, TopicFollowsTheLanguageCode) {
  struct Caso {
    const char* idi;
    QString tema;
  } casos[] = {
      {"C", kTemaAyuda},
      {"E", kTemaLaguntza},
      {"e", kTemaLaguntza},
      {"", kTemaLaguntza},
  };
  for (const Caso& c : casos) EXPECT_EQ(TemaAyuda(QString::fromLatin1(c.idi)), c.tema) << c.idi;
}

TEST(Ayuda, OpensAtIndiceInSpanishAndSarreraInBasque) {
  struct Caso {
    QString tema;
    const char* pagina;
    const char* titulo;
  } casos[] = {
      {kTemaAyuda, "/Ayuda/Ayuda/indice.htm", "Modelo 718 - Ayuda"},
      {kTemaLaguntza, "/Ayuda/Laguntza/sarrera.htm", "718 eredua - Laguntza"},
  };
  for (const Caso& c : casos) {
    MostrarAyuda(c.tema, nullptr);
    QTextBrowser* visor = VisorAyuda();
    ASSERT_NE(visor, nullptr);
    EXPECT_TRUE(visor->window()->isVisible());
    EXPECT_EQ(visor->source(), QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                                   QString::fromLatin1(c.pagina)));
    EXPECT_EQ(visor->window()->windowTitle(), QString::fromUtf8(c.titulo));
  }
  VisorAyuda()->window()->close();
}

// Esc closes the help window, wherever the keyboard is in it, in either
// language.
TEST(Ayuda, EscClosesTheWindow) {
  for (const QString& tema : {kTemaAyuda, kTemaLaguntza}) {
    SCOPED_TRACE(tema.toStdString());
    // A window closed before is gone first: the next opening makes a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MostrarAyuda(tema, nullptr);
    ASSERT_NE(VisorAyuda(), nullptr);
    const QPointer<QWidget> ventana = VisorAyuda()->window();
    Prueba::Activar(ventana);
    VisorAyuda()->setFocus();
    QTest::keyClick(VisorAyuda(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!ventana || !ventana->isVisible());
    EXPECT_EQ(VisorAyuda(), nullptr);
  }
}

TEST(Ayuda, MissingPageIsNamedInTheWindow) {
  MostrarAyuda(QStringLiteral("/Ayuda/Ayuda/none.htm"), nullptr);
  ASSERT_NE(VisorAyuda(), nullptr);
  EXPECT_TRUE(VisorAyuda()->toPlainText().contains(QStringLiteral("/Ayuda/Ayuda/none.htm")));
  VisorAyuda()->window()->close();
}

TEST(Ayuda, BothLanguagesHaveTheSamePagesAndEveryLinkLeadsToOne) {
  const QStringList castellano =
      QDir(CarpetaAyuda() + QStringLiteral("/Ayuda")).entryList({QStringLiteral("*.htm")});
  const QStringList euskera =
      QDir(CarpetaAyuda() + QStringLiteral("/Laguntza")).entryList({QStringLiteral("*.htm")});
  EXPECT_GE(castellano.size(), 6);
  EXPECT_EQ(castellano.size(), euskera.size());
  const QRegularExpression enlace(QStringLiteral("href=\"([^\"]+)\""));
  for (const QString& carpeta : {QStringLiteral("/Ayuda"), QStringLiteral("/Laguntza")}) {
    const QDir dir(CarpetaAyuda() + carpeta);
    for (const QString& pagina : dir.entryList({QStringLiteral("*.htm")})) {
      QFile f(dir.filePath(pagina));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(f.readAll());
      EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")))
          << pagina.toStdString();
      for (auto m = enlace.globalMatch(html); m.hasNext();) {
        const QString destino = m.next().captured(1);
        EXPECT_TRUE(QFileInfo(dir.filePath(destino)).isFile())
            << pagina.toStdString() << " -> " << destino.toStdString();
      }
    }
  }
}

QString Pagina(const QString& ruta) {
  QFile f(CarpetaAyuda() + ruta);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
  return QString::fromUtf8(f.readAll()).simplified();
}

QString Negrita(int id) { return QStringLiteral("<b>%1</b>").arg(TablaCadenas::Texto(id)); }

// The pages name the buttons the windows have: the declarant window ends with
// Aceptar (the discard question's title is no button), and the details panel
// prints or saves its listing.
TEST(Ayuda, PagesNameTheButtonsTheWindowsHave) {
  struct Caso {
    const char* pagina;
    int32_t idioma;
    std::vector<int> nombra;
    std::vector<int> noNombra;
  } casos[] = {
      {"/Ayuda/declarante.htm", 0, {106}, {208}},
      {"/Laguntza/aitortzailea.htm", 10000, {106}, {208}},
      {"/Ayuda/declaracion.htm", 0, {441, 201, 213}, {}},
      {"/Laguntza/aitorpena.htm", 10000, {441, 201, 213}, {}},
      // The form is printed from the print and save dialog; results and the
      // detail listing print or save from their panels.
      {"/Ayuda/imprimir.htm", 0, {287, 284, 285, 286, 106, 283, 426, 441, 442, 443, 201, 213}, {}},
      {"/Laguntza/inprimatu.htm",
       10000,
       {287, 284, 285, 286, 106, 283, 426, 441, 442, 443, 201, 213},
       {}},
      // Replacing a file is declined with Cancelar; the error file is opened
      // from its button.
      {"/Ayuda/ficheros.htm", 0, {107, 346}, {}},
      {"/Laguntza/fitxategiak.htm", 10000, {107, 346}, {}},
      {"/Ayuda/registros.htm", 0, {298, 348}, {}},
      {"/Laguntza/erregistroak.htm", 10000, {298, 348}, {}},
  };
  for (const Caso& c : casos) {
    const QString html = Pagina(QString::fromLatin1(c.pagina));
    for (int id : c.nombra)
      EXPECT_TRUE(html.contains(Negrita(c.idioma + id))) << c.pagina << " " << id;
    for (int id : c.noNombra)
      EXPECT_FALSE(html.contains(Negrita(c.idioma + id))) << c.pagina << " " << id;
  }
}

// The page on printing says that the form comes with a CD or DVD, offered
// above 23,997 records, and that a system without a printer prints to PDF.
TEST(Ayuda, ThePrintingPageSaysWhenAndWhereTheFormIsPrinted) {
  for (const char* pagina : {"/Ayuda/imprimir.htm", "/Laguntza/inprimatu.htm"}) {
    const QString html = Pagina(QString::fromLatin1(pagina));
    for (const char* texto : {"<b>CD</b>", "<b>DVD</b>", "23.997", "PDF"})
      EXPECT_TRUE(html.contains(QLatin1String(texto))) << pagina << " " << texto;
  }
}

// The printer options button of the print and save dialog prints as soon as
// a printer is chosen in it: the page says so, and does not tell the user to
// choose the printer before pressing Aceptar.
TEST(Ayuda, ThePrinterOptionsButtonIsSaidToPrintWithoutAceptar) {
  const struct {
    const char* pagina;
    int32_t idioma;
    const char* antes;  // "beforehand"
  } casos[] = {
      {"/Ayuda/imprimir.htm", 0, "antes"},
      {"/Laguntza/inprimatu.htm", 10000, "aurretik"},
  };
  for (const auto& c : casos) {
    const QString html = Pagina(QString::fromLatin1(c.pagina));
    const qsizetype boton = html.indexOf(Negrita(c.idioma + 283));
    ASSERT_GE(boton, 0) << c.pagina;
    // The sentence that names the button.
    const qsizetype inicio = html.lastIndexOf(QStringLiteral(". "), boton) + 2;
    const QString frase = html.mid(inicio, html.indexOf(u'.', boton) + 1 - inicio);
    EXPECT_TRUE(frase.contains(Negrita(c.idioma + 106))) << frase.toStdString();
    EXPECT_FALSE(frase.contains(QLatin1String(c.antes), Qt::CaseInsensitive))
        << frase.toStdString();
  }
}

}  // namespace
