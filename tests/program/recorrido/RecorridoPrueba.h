#pragma once
// A user's year driven through the main window and the windows it opens, as
// a user meets them: every step clicks, types into and answers the program's
// own controls and windows, on fresh copies of the shipped databases.
//
// With M718_CAPTURAS naming a folder, each step leaves a picture of the
// screen there (scripts/capturas-recorrido.sh).

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/dialogos/ImpresoraPorDefecto.h"
#include "tests/support/program/ExploradorPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/PrincipalPrueba.h"
#include "tests/support/program/Teclas.h"

class RecorridoPrueba : public PrincipalPrueba {
 protected:
  void SetUp() override {
    PrincipalPrueba::SetUp();
    Prueba::VigilarModales();
    telematicaAnterior_ = RutaTelematica;
    RutaTelematica = bases_.Ruta(QStringLiteral("telematica"));
    QDir().mkpath(RutaTelematica);
    // Nothing open, as at a first start.
    cDeclarante& d = objDeclarante();
    d.Modo = cDeclarante::kNinguno;
    d.CODDEC = 0;
    d.InicializaDatos();
    d.vBufferUltimos = {};
    d.vBufferDeclarantes = {};
    cListaDeclaraciones& l = objListaDeclaraciones();
    l.InicializarNueva();
    l.CodDecla = 0;
    l.Modificado = false;
    l.BufferDeclaraciones = {};
    l.ResumenRtados = {};
  }
  void TearDown() override {
    PonerSalidaPdf({});
    RutaTelematica = telematicaAnterior_;
    PrincipalPrueba::TearDown();
  }

  // A picture of the main window (with `encima`, a window of its own, drawn
  // over its middle) as the step `nombre`, when pictures are asked for.
  void Capturar(const QString& nombre, QWidget* encima = nullptr) {
    const QString carpeta = qEnvironmentVariable("M718_CAPTURAS");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    QPixmap imagen = ventana_->grab();
    if (encima) {
      const QPixmap arriba = encima->grab();
      QPainter pintor(&imagen);
      pintor.drawPixmap((imagen.width() - arriba.width()) / 2,
                        (imagen.height() - arriba.height()) / 2, arriba);
    }
    imagen.save(QDir(carpeta).filePath(
        QStringLiteral("%1-%2.png").arg(++paso_, 2, 10, QLatin1Char('0')).arg(nombre)));
  }

  // A window whose progress bars, if any, have moved.
  static bool EnCurso(const QWidget* w) {
    const auto barras = w->findChildren<QProgressBar*>();
    return barras.isEmpty() ||
           std::any_of(barras.begin(), barras.end(), [](auto* b) { return b->value() > 0; });
  }

  // While the returned watcher lives, the first moment the top-level window
  // `ventana` is on screen with its progress moving is pictured as the step
  // `nombre`, when pictures are asked for. A run too quick to be seen leaves
  // no picture and fails nothing.
  std::unique_ptr<QTimer> CapturarDurante(const QString& nombre, const QString& ventana) {
    if (qEnvironmentVariable("M718_CAPTURAS").isEmpty()) return nullptr;
    auto reloj = std::make_unique<QTimer>();
    reloj->setInterval(5);
    QObject::connect(reloj.get(), &QTimer::timeout, [this, nombre, ventana, r = reloj.get()] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == ventana && w->isVisible() && EnCurso(w)) {
          r->stop();
          Capturar(nombre, w);
          return;
        }
    });
    reloj->start();
    return reloj;
  }

  // Clicks the button `nombre` of `v`, which must be enabled.
  static void Pulsar(QWidget* v, const char* nombre) {
    auto* b = Prueba::Hijo<QAbstractButton>(v, QString::fromLatin1(nombre));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << nombre;
    // A tick box is clicked on its box, which the user aims at.
    const QPoint punto =
        qobject_cast<QCheckBox*>(b) ? QPoint(8, b->height() / 2) : b->rect().center();
    QTest::mouseClick(b, Qt::LeftButton, {}, punto);
    Procesar();
  }
  using PrincipalPrueba::Pulsar;

  // Replaces the text of a box by typing, as the user does.
  static void Escribir(QWidget* v, const char* caja, const QString& texto) {
    auto* c = Prueba::Hijo<QLineEdit>(v, QString::fromLatin1(caja));
    ASSERT_NE(c, nullptr);
    c->setFocus();
    c->selectAll();
    Prueba::Pulsar(c, Qt::Key_Backspace, QStringLiteral("\b"));
    Prueba::Teclear(c, texto);
  }
  static QString Texto(QWidget* v, const char* control) {
    const QString nombre = QString::fromLatin1(control);
    if (auto* caja = v->findChild<QLineEdit*>(nombre)) return caja->text();
    if (auto* etiqueta = v->findChild<QLabel*>(nombre)) return etiqueta->text();
    ADD_FAILURE() << control;
    return {};
  }

  // Answers the next message of the program's message box with the button
  // `boton`, keeping its text.
  void Contestar(const char* boton = "cmdAceptar") {
    Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [this, boton](QWidget* w) {
      mensajes_ << Prueba::Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
      Prueba::Hijo<QPushButton>(w, QString::fromLatin1(boton))->click();
    });
  }

  int Contar(const QString& consulta) const { return bases_.ConsultarMod(consulta).toInt(); }

  Prueba::ExploradorPrueba explorador_;
  QStringList mensajes_;
  int paso_ = 0;
  QString telematicaAnterior_;
};
