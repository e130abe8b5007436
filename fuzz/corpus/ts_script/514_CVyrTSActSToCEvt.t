CQelTSTrigger
{
    tid = "514";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActSToCEvt
            {
                eitype = "2";
                idx0 = "100";
                cnt0 = "5";
                ectype = "3";
                esctype = "3";
            }
        }
    }
}
