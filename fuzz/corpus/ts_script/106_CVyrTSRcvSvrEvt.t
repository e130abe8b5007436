CQelTSTrigger
{
    tid = "106";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSRcvSvrEvt
            {
                id = "-1";
            }
        }
    }
}
