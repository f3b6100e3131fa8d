// The setup assistant: where the user is, the page of that step, and the one button that leads on.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Rectangle {
    id: view

    required property Presenter wizard
    readonly property string step: wizard.state.step

    color: Theme.dark ? Theme.window : "#fcfafd"
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) wizard.primaryAction() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) wizard.primaryAction() }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 60
        anchors.topMargin: 44
        anchors.bottomMargin: 24
        spacing: 0

        ProgressDots {
            current: view.wizard.state.stepIndex
            total: view.wizard.state.stepCount
            Layout.alignment: Qt.AlignHCenter
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 18
            Layout.bottomMargin: 24

            WelcomeStep {
                width: parent.width
                visible: view.step === "welcome"
                warning: view.wizard.state.conflictWarning
            }
            FeaturesStep {
                anchors.fill: parent
                visible: view.step === "features"
            }
            LayoutModeStep {
                anchors.fill: parent
                visible: view.step === "layoutMode"
                wizard: view.wizard
            }
            PermissionsStep {
                anchors.fill: parent
                visible: view.step === "permissions"
                wizard: view.wizard
            }
        }
        WizardButton {
            objectName: "onboarding.continue"
            title: view.wizard.state.primaryTitle
            enabled: view.wizard.state.canContinue
            focus: true
            onClicked: view.wizard.primaryAction()
            Layout.fillWidth: true
        }
        Label {
            objectName: "onboarding.continueHint"
            text: view.wizard.state.continueHint
            font: Theme.callout
            color: Theme.secondary
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 16
            Layout.topMargin: 8
        }
    }
}
