#include "program/records/CajaCodigo.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QTreeWidget>

#include <utility>

#include "program/records/FocoCajas.h"
#include "program/shell/controles/Pitido.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/listas/frmContenedorLista_718.h"

namespace {

// The entry of `lista` whose code is `codigo` as typed: letters in either
// case, and a number with or without leading zeros.
QTreeWidgetItem* Entrada(QTreeWidget* lista, const QString& codigo) {
  bool numero = false;
  const int valor = codigo.toInt(&numero);
  for (int i = 0; i < lista->topLevelItemCount(); ++i) {
    QTreeWidgetItem* entrada = lista->topLevelItem(i);
    const QString suyo = CodigoElemento(entrada);
    if (suyo.compare(codigo, Qt::CaseInsensitive) == 0) return entrada;
    bool suyoNumero = false;
    if (numero && suyo.toInt(&suyoNumero) == valor && suyoNumero) return entrada;
  }
  return nullptr;
}

}  // namespace

CajaCodigo::CajaCodigo(QLineEdit* caja, QString lista, std::function<void(QTreeWidget*)> elegir)
    : QObject(caja),
      caja_(caja),
      lista_(std::move(lista)),
      elegir_(std::move(elegir)),
      mostrado_(caja->text()) {
  caja_->setFocusPolicy(Qt::StrongFocus);
  caja_->installEventFilter(this);
  // A text the program writes (setText) leaves the box unmodified; one the
  // user types, pastes or drops modifies it.
  connect(caja_, &QLineEdit::textChanged, this, [this](const QString& texto) {
    if (!caja_->isModified()) mostrado_ = texto;
  });
  // The user is elsewhere once another control of the window has the focus,
  // whether the box lost it to that control or, before, to another window
  // or its own context menu. A box that loses the focus with no control
  // taking it is going with its editor.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
    if (ahora && ahora != caja_ && ahora->window() == caja_->window()) Dejar();
  });
}

void CajaCodigo::ParaCada(const QWidget* raiz, const std::function<void(CajaCodigo&)>& hacer) {
  QList<QPointer<CajaCodigo>> cajas;
  for (CajaCodigo* caja : raiz->findChildren<CajaCodigo*>()) cajas.append(caja);
  for (const QPointer<CajaCodigo>& caja : cajas)
    if (caja) hacer(*caja);
}

void CajaCodigo::Dejar(const QWidget* raiz) {
  ParaCada(raiz, [](CajaCodigo& caja) { caja.Dejar(); });
}

bool CajaCodigo::TomarEscritos(const QWidget* raiz) {
  bool sinTomar = false;
  ParaCada(raiz, [&sinTomar](CajaCodigo& caja) {
    if (caja.Tomar() == Toma::NoEsCodigo) sinTomar = true;
  });
  return sinTomar;
}

void CajaCodigo::Dejar() {
  if (Tomar() != Toma::NoEsCodigo) return;
  caja_->setText(mostrado_);
  Pitar();
}

bool CajaCodigo::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == caja_ && EntraEnLaCaja(evento)) SeleccionarAlEntrar(caja_);
  return false;
}

CajaCodigo::Toma CajaCodigo::Tomar() {
  const QString escrito = caja_->text().trimmed();
  if (escrito == mostrado_.trimmed()) return Toma::Nada;
  frmContenedorLista_718 consulta;
  consulta.InicializarLista(lista_);
  QTreeWidget* lista = consulta.lsvLista();
  QTreeWidgetItem* entrada = Entrada(lista, escrito);
  // A list without an empty entry gets one to clear the field with.
  if (!entrada && escrito.isEmpty()) entrada = AnadirElemento(lista, QStringLiteral("c"), {});
  if (!entrada) return Toma::NoEsCodigo;
  // The owner finds the box as it was, and shows the code chosen itself.
  caja_->setText(mostrado_);
  lista->setCurrentItem(entrada);
  elegir_(lista);
  return Toma::Tomada;
}
