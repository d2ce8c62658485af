#pragma once
// Edits that no Save has written yet. An editor keeps the data its Save
// writes as the last Open read it or the last Save wrote it; the data
// differing from that copy is what a command that drops it would lose, with
// no flag to set at every change.

namespace nuva::limits {

template <class Data>
class SavedCopy {
public:
    explicit SavedCopy(const Data& data) : copy_(data) {}
    // After an Open or a successful Save.
    void take(const Data& data) { copy_ = data; }
    bool unsaved(const Data& data) const { return !(copy_ == data); }

private:
    Data copy_;
};

// The question before edits would be lost, answered Save, Discard or Cancel.
inline constexpr const char* kUnsavedLimitsQuestion = "The limits have been changed. Save the changes?";

}  // namespace nuva::limits
