#pragma once

namespace Pellmora {

class AppModel;

/// The switch of the interface preview, in which the windows work on sample data and nothing touches the menu bar or
/// the configuration file.
class InterfacePreview {
public:
    explicit InterfacePreview(AppModel& model);

    /// Also clears the editor's selection and the messages, even when nothing else changes. Work that the preview
    /// cancelled is not taken up again.
    void setPreview(bool isOn);

private:
    void switchModels(bool isOn);
    void cancelOperations();
    void resume();

    AppModel& m_model;
};

} // namespace Pellmora
