# Bash completion of tessivane-cli: its options, the settings keys after --set, folders after the
# options that take one, files elsewhere. The cli tests check both tables against the program.

# One line per option: the option, then what follows it (folder, key, word or nothing).
_tessivane_cli_options='
-h              nothing
--help          nothing
--version       nothing
--folder        folder
--config-dir    folder
--template      word
--set           key
--left          word
--right         word
--output        folder
--seed          word
--sitemap       word
--changed       file
--prune         nothing
--titles        nothing
--open          nothing
-q              nothing
--quiet         nothing
'

# The keys of section 基本配置 of 程序配置.ini, in the order the window saves them.
_tessivane_cli_keys='
模板序号
标题来源
去掉首行
截取中间内容
截取为空时返回原内容
生成文件的扩展名：
扩展名
生成文章系统首页：
分页
目录过滤
文件编码
替换标题
使用正则
匹配式
替换式
固定随机链接
非GBK字符转为实体
'

_tessivane_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} i option what follows=''
    local -a options=(--)
    COMPREPLY=()
    # "--option=value" reaches here split at "=", which bash makes a word of its own.
    if [[ $cur == = ]]; then
        cur=''
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    while read -r option what; do
        [[ -z $option ]] && continue
        options+=("$option")
        [[ $option == "$prev" ]] && follows=$what
    done <<<"$_tessivane_cli_options"
    for ((i = 1; i < COMP_CWORD; i++)); do
        [[ ${COMP_WORDS[i]} == -- ]] && follows=file
    done

    case $follows in
        folder)
            compopt -o filenames
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            ;;
        key)
            compopt -o nospace
            while read -r option; do
                [[ -n $option && $option == "$cur"* ]] && COMPREPLY+=("$option=")
            done <<<"$_tessivane_cli_keys"
            ;;
        word) ;;
        *)
            if [[ $cur == -* && $follows != file ]]; then
                mapfile -t COMPREPLY < <(compgen -W "${options[*]}" -- "$cur")
            else
                compopt -o filenames
                mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            fi
            ;;
    esac
}
complete -F _tessivane_cli tessivane-cli
