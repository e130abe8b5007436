CQelTSTrigger
{
    tid = "74";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckSToCEvt
            {
                itype = "-1";
            }
        }
    }
}
