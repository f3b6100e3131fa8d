/*
 * Gives each reason for a failed binding its message and builds the errors that carry details. A
 * kind or an issue is turned into a sentence for the base class, while the fields keep the reason
 * for code to read. The factories add what a bare kind lacks: the issue, or the entry that holds
 * the item.
 */
#include <PellmoraCore/Binding/SessionBindingError.h>

#include <utility>

namespace Pellmora {
namespace {

QString sentence(SessionObservationIssue issue)
{
    using enum SessionObservationIssue;
    switch (issue) {
    case notObserved: return u"当前观察已失效，请先重新读取菜单栏。"_s;
    case incomplete: return u"本次观察不完整，请完整读取后再确认关联。"_s;
    case duplicateRuntimeIdentity: return u"观察中出现重复运行身份，不能确认关联。"_s;
    case invalidRuntimeIdentity: return u"目标缺少有效的进程启动身份，不能确认关联。"_s;
    case runtimeIdentityChanged: return u"运行标识已被失效或替代的对象复用，请重新发现目标。"_s;
    case invalidRegisteredIdentities: return u"保存的布局身份重复或无效，不能确认关联。"_s;
    }
    // Each enumerator returns above. There is no `default`, so compilers can warn when a new one
    // lacks a sentence.
    std::unreachable();
}

QString sentence(SessionBindingError::Kind kind)
{
    using enum SessionBindingError::Kind;
    switch (kind) {
    // A bare kind has no issue to tell, so it borrows this sentence, and `issue()` stays empty.
    case observationUnavailable: return sentence(SessionObservationIssue::notObserved);
    case runtimeAlreadyBound: return u"这个运行项目已关联到另一布局意图，请先清除原关联。"_s;
    case staleGeneration: return u"候选项目来自旧观察，请重新选择当前项目。"_s;
    case unknownLogicalID: return u"待关联的布局意图已不存在或已经更改。"_s;
    case runtimeMissing: return u"当前完整观察中没有该运行项目，请重新选择。"_s;
    case bundleMismatch: return u"候选项目属于其他应用，不能关联到这个布局意图。"_s;
    case stableIdentifierMismatch: return u"候选项目的已验证身份与保存的身份不一致。"_s;
    }
    std::unreachable();
}

} // namespace

SessionBindingError::SessionBindingError(Kind kind)
    : Error(sentence(kind))
    , m_kind(kind)
{
}

SessionBindingError::SessionBindingError(SessionObservationIssue issue)
    : Error(sentence(issue))
    , m_kind(Kind::observationUnavailable)
    , m_issue(issue)
{
}

SessionBindingError SessionBindingError::observationUnavailable(SessionObservationIssue issue)
{
    return SessionBindingError(issue);
}

SessionBindingError SessionBindingError::runtimeAlreadyBound(const QUuid& owner)
{
    SessionBindingError error(Kind::runtimeAlreadyBound);
    error.m_owner = owner;
    return error;
}

} // namespace Pellmora
