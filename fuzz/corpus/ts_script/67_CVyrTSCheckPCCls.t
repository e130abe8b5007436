CQelTSTrigger
{
    tid = "67";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckPCCls
            {
                clsflg = "0";
            }
        }
    }
}
