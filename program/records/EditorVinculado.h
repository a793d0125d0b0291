#pragma once
// A tab of the record editor whose boxes are bound to their model by a table
// (Vinculo). The record editor takes the boxes of the tab on show into the
// models on each key released inside it, when the user leaves that tab and
// when Guardar starts, so that what the boxes show (typed, pasted or
// dropped) is what is saved.

class EditorVinculado {
 public:
  virtual ~EditorVinculado() = default;

  // Every box the user can type in, into its model as it stands; a change
  // marks the current record modified.
  virtual void Recoger() = 0;
};
