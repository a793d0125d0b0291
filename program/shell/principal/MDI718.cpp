#include "program/shell/principal/MDI718.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>

#include "library/data/cConexionDAO.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/preferencias/frmIdioma_718.h"
#include "program/shell/principal/FinSesion.h"
#include "program/shell/principal/IconoPrograma.h"
#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/principal/VentanasTrabajo.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/CerrarFormularios.h"
#include "program/shell/ventanas/TeclasTrabajo.h"

namespace {
MDI718* instancia = nullptr;
}

MDI718::MDI718() : area_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("MDI718"));
  area_->setObjectName(QStringLiteral("AreaDocumentos"));
  // A working window taller or wider than the screen leaves room to scroll
  // to its buttons instead of cutting them off.
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  setWindowIcon(IconoPrograma());
  resize(1024, 720);
  instancia = this;
  VigilarFinSesion(this);
  Form_Load();
}

MDI718::~MDI718() {
  if (instancia == this) instancia = nullptr;
}

MDI718* MDI718::Instancia() { return instancia; }

void MDI718::Form_Load() {
  // The menus and the toolbar with its pictures.
  menus_ = new MenusMDI718(this);
  AñadirCaptions();
  PrimeraActivacion = true;
}

void MDI718::AñadirCaptions() {
  menus_->AñadirCaptions();
  setWindowTitle(Texto(127));
}

void MDI718::Form_Activate() {
  if (!PrimeraActivacion) return;
  PrimeraActivacion = false;
  // The user never chose a language: ask once.
  if (objActOnline().ActOnline < 0) {
    frmIdioma_718 idioma(this);
    idioma.exec();
  }
  objGeneral().HabilitarMenu();
}

bool MDI718::event(QEvent* evento) {
  // A fault must not pass through the window system: one of the first
  // activation is start-up's when Main runs it, the error window's here.
  if (evento->type() == QEvent::WindowActivate)
    AtenderEvento(objectName(), QStringLiteral("MDI718.Form_Activate"),
                  [this] { Form_Activate(); });
  return QMainWindow::event(evento);
}

void MDI718::changeEvent(QEvent* evento) {
  QMainWindow::changeEvent(evento);
  // Taking input again turns every menu title on (each menu follows its
  // window's state); the titles follow their items instead.
  if (evento->type() == QEvent::EnabledChange && isEnabled()) AjustarTitulosMenus();
}

void MDI718::keyPressEvent(QKeyEvent* evento) {
  // Esc while no control of the working window on top has the focus (it
  // has just replaced its controls): that window's Esc all the same.
  if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier)
    if (const QMdiSubWindow* marco = area_->activeSubWindow(); marco && marco->widget())
      if (auto* teclas =
              marco->widget()->findChild<TeclasTrabajo*>(QString(), Qt::FindDirectChildrenOnly)) {
        teclas->Escape();
        return;
      }
  QMainWindow::keyPressEvent(evento);
}

void MDI718::closeEvent(QCloseEvent* evento) {
  // Each working window with unsaved changes asks its own question first;
  // a refusal keeps the program as it stands.
  if (!cerrando_ && !ConfirmarSalidaTrabajo()) {
    evento->ignore();
    return;
  }
  cerrando_ = true;
  CerrarFormularios(objectName());
  evento->accept();
  // Nothing is saved at exit: the databases are closed and the program ends.
  // Ending is asked of the running event loop; without one, asking would
  // only make the next loop return at once.
  Kendrum::cConexionDAO::CerrarTodas();
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}
